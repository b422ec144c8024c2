#include "core/archives/importazione/controlli.h"
#include "core/translation/traduci.h"

#include <algorithm>

namespace vm::archivi::controlli {

using campionato::errore_riga_csv;
using campionato::ErroreArchivio;

int riga_di(const QByteArray& testo, qsizetype posizione) {
    const qsizetype fine = std::clamp<qsizetype>(posizione, 0, testo.size());
    return int(std::count(testo.cbegin(), testo.cbegin() + fine, '\n')) + 1;
}

int ContaRighe::riga(qsizetype posizione) {
    const qsizetype fine = std::clamp<qsizetype>(posizione, 0, testo_.size());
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

} // namespace

void senza_controlli(int riga, const QString& nome) {
    for (const QChar c : nome)
        if (c.category() == QChar::Other_Control)
            throw errore_riga_csv(riga, lingua::traduci(QStringLiteral("carattere di controllo nel nome (U+%1)"))
                                            .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QChar('0'))));
}

void nome_scrivibile(int riga, const QString& nome) {
    senza_controlli(riga, nome);
    try {
        campionato::nome_archiviabile(nome);
    } catch (const ErroreArchivio& e) {
        throw errore_riga_csv(riga, e.dettaglio());
    }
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
    punteggio_possibile(riga, gol[0], gol[2]);
    punteggio_possibile(riga, gol[1], gol[3]);
}

void controlla_campionato(const QList<campionato::PartitaCsv>& partite) {
    for (const auto& p : partite)
        controlla_partita(p.riga, p.casa, p.fuori, {p.pt_casa, p.pt_fuori, p.ft_casa, p.ft_fuori});
}

} // namespace vm::archivi::controlli
