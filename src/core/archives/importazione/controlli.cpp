/*
 * Checks names and scores read from result files and throws errore_riga_csv with the line number
 * at the first fault, while nome_ammesso only answers yes or no. controlla_campionato passes each
 * match to controlla_partita, which runs the team, name and score checks in turn. A name is
 * checked for control characters, then folded to cp1252, then measured, in that order, because the
 * length that counts is that of the folded form. riga_di and ContaRighe turn a byte position into
 * a line number.
 */
#include "core/archives/importazione/controlli.h"
#include "core/text/seqtext.h"
#include "core/translation/traduci.h"

#include <QStringList>

#include <algorithm>

namespace vm::archivi::controlli {

using campionato::errore_riga_csv;

int riga_di(const QByteArray& testo, qsizetype posizione) {
    const qsizetype fine = std::clamp<qsizetype>(posizione, 0, testo.size());
    return int(std::count(testo.cbegin(), testo.cbegin() + fine, '\n')) + 1;
}

int ContaRighe::riga(qsizetype posizione) {
    const qsizetype fine = std::clamp<qsizetype>(posizione, 0, testo_.size());
    // A position before the last one starts the count over from the first byte, so the answer
    // stays right and only the cost grows.
    if (fine < fatto_) {
        fatto_ = 0;
        riga_ = 1;
    }
    riga_ += int(std::count(testo_.cbegin() + fatto_, testo_.cbegin() + fine, '\n'));
    fatto_ = fine;
    return riga_;
}

namespace {

// A half-time score above the final one cannot be; either may be unknown (empty).
void punteggio_possibile(int riga, const QString& pt, const QString& ft) {
    if (!pt.isEmpty() && !ft.isEmpty() && pt.toInt() > ft.toInt())
        throw errore_riga_csv(riga, lingua::traduci(QStringLiteral("punteggio non valido")));
}

// Characters, a pair of surrogates counting once.
qsizetype caratteri_di(const QString& nome) {
    return nome.size() - std::count_if(nome.cbegin(), nome.cend(), [](QChar c) { return c.isLowSurrogate(); });
}

// A name as a message shows it: whole when it may be a name, else its opening (enough of it to
// find it in the file).
QString mostrato(const QString& nome) {
    if (caratteri_di(nome) <= caratteri_massimi_nome) return nome;
    qsizetype fine = 40;
    // A cut between the two halves of a surrogate pair would leave half a character, so the
    // opening is then 39 units long.
    if (nome[fine - 1].isHighSurrogate()) --fine;
    return nome.left(fine) + QChar(0x2026);
}

} // namespace

void senza_controlli(int riga, const QString& nome) {
    for (const QChar c : nome)
        if (c.category() == QChar::Other_Control)
            throw errore_riga_csv(riga, lingua::traduci(QStringLiteral("carattere di controllo nel nome (U+%1)"))
                                            .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QChar('0'))));
}

void lunghezza_nome(int riga, const QString& nome) {
    const qsizetype caratteri = caratteri_di(nome);
    if (caratteri <= caratteri_massimi_nome) return;
    throw errore_riga_csv(riga, lingua::traduci(QStringLiteral("nome di %1 caratteri, più dei %2 che un nome può avere: %3"))
                                    .arg(QString::number(caratteri), QString::number(caratteri_massimi_nome), mostrato(nome)));
}

void nome_scrivibile(int riga, const QString& nome) {
    senza_controlli(riga, nome);
    const seq::NomeCp1252 piegato = seq::nome_cp1252(nome);
    if (!piegato.ok()) {
        // Each character named, with its code: some show as nothing at all.
        QStringList caratteri;
        // Taken as whole code points, so a character outside the basic plane is named once and not
        // as two surrogates.
        const QList<uint> rifiutati = piegato.rifiutati.toUcs4();
        constexpr qsizetype detti = 10;  // a name of another script would list them all
        for (const char32_t u : rifiutati.first(std::min(detti, rifiutati.size())))
            caratteri << QString::fromUcs4(&u, 1) + QStringLiteral(" (U+%1)").arg(QString::number(uint(u), 16).toUpper().rightJustified(4, u'0'));
        const QString perche = caratteri.size() == 1
                                   ? lingua::traduci(QStringLiteral("%1: il carattere %2 non può essere scritto negli archivi"))
                                   : lingua::traduci(QStringLiteral("%1: i caratteri %2 non possono essere scritti negli archivi"));
        if (rifiutati.size() > detti) caratteri << QString(QChar(0x2026));
        // Both values go in with one arg call: a "%2" inside the name stays text and is not taken
        // for the second placeholder.
        throw errore_riga_csv(riga, perche.arg(mostrato(nome), caratteri.join(QStringLiteral(", "))));
    }
    lunghezza_nome(riga, piegato.nome);
}

QString nome_archiviato(int riga, const QString& nome) {
    nome_scrivibile(riga, nome);
    return seq::nome_cp1252(nome).nome;
}

// A name that cannot be folded is not refused for that: it is measured in composed form, where an
// "e" followed by a combining acute accent counts as one character.
bool nome_ammesso(const QString& nome) {
    if (std::any_of(nome.cbegin(), nome.cend(), [](QChar c) { return c.category() == QChar::Other_Control; })) return false;
    const seq::NomeCp1252 piegato = seq::nome_cp1252(nome);
    return caratteri_di(piegato.ok() ? piegato.nome : nome.normalized(QString::NormalizationForm_C)) <= caratteri_massimi_nome;
}

void punteggio_intero(int riga, const QString& casa, const QString& fuori) {
    if (casa.isEmpty() != fuori.isEmpty()) throw errore_riga_csv(riga, lingua::traduci(QStringLiteral("punteggio non valido")));
}

void controlla_partita(int riga, const QString& casa, const QString& fuori, const QString (&gol)[4]) {
    if (casa.compare(fuori, Qt::CaseInsensitive) == 0)
        throw errore_riga_csv(riga, lingua::traduci(QStringLiteral("una squadra contro sé stessa")));
    nome_scrivibile(riga, casa);
    nome_scrivibile(riga, fuori);
    punteggio_intero(riga, gol[0], gol[1]);
    punteggio_intero(riga, gol[2], gol[3]);
    // Half-time against final, side by side: a 1-0 followed by a 0-2 is refused for the home
    // goals, 1 over 0.
    punteggio_possibile(riga, gol[0], gol[2]);
    punteggio_possibile(riga, gol[1], gol[3]);
}

void controlla_campionato(const QList<campionato::PartitaCsv>& partite) {
    for (const auto& p : partite)
        controlla_partita(p.riga, p.casa, p.fuori, {p.pt_casa, p.pt_fuori, p.ft_casa, p.ft_fuori});
}

} // namespace vm::archivi::controlli
