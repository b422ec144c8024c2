/*
 * Checks the odds panel, keeps its bookmaker files and turns its boxes into numbers. The path of a
 * confirmation is conferma_quote: controlla_quote first, then the three files, and only at the end
 * the odds and codes in memory, so those change only after every write has succeeded. The
 * visibility flags are not part of the panel; they arrive in the slots, as carica_qorv3 returns
 * them, and are written back unchanged. Faults travel as ErroreQuote values, which messaggio_quote
 * turns into text.
 */
#include "core/development/vantaggio_quote.h"

#include "core/companion/bookmaker.h"
#include "core/companion/righe_testo.h"
#include "core/files/blocco_file.h"
#include "core/files/file_sicuri.h"
#include "core/files/lettura_limitata.h"
#include "core/programma/nella_cartella.h"
#include "core/text/formats.h"
#include "core/text/seqtext.h"
#include "core/translation/traduci.h"

#include <QDir>
#include <QFile>

namespace vm::sviluppo {

namespace {

// The bytes of a writer that could not carry one of its texts are never written: that is a failed
// save like any other.
bool salva(const QString& file, const QByteArray& dati, bool completo) {
    return completo && file::scrivi_sicuro(file.toStdString(), dati);
}

// The empty braces apply SlotBookmaker's own defaults, so each slot starts unnamed but with flag
// 1, not 0.
SlotsBookmaker slots_vuoti() { return {}; }

// One line of qorv3.dat: the companion's line reader; a flag that is not a number keeps the name
// and reads 0.
SlotBookmaker leggi_slot(const QByteArray& linea) {
    try {
        const compagno::Bookmaker b = compagno::leggi_riga_bookmaker(linea);
        return {b.nome, b.visibile};
    } catch (const seq::DamagedFile&) {
        // A second reader starts again from the beginning of the line and takes the name alone. If
        // the name is damaged as well, the DamagedFile raised here goes on to carica_qorv3, which
        // leaves the slot at its default.
        seq::Reader in(linea);
        return {in.text(), 0};
    }
}

} // namespace

QString file_qorv2(const QString& cartella_programma) { return programma::nella_cartella(cartella_programma, QStringLiteral("qorv2.dat")); }
QString file_qorv3(const QString& cartella_programma) { return programma::nella_cartella(cartella_programma, QStringLiteral("qorv3.dat")); }

QByteArray scrivi_qorv3(const SlotsBookmaker& voci, bool* completo) {
    seq::Writer w;
    for (const SlotBookmaker& s : voci) w.text(s.nome).integer(s.visibile).endLine();
    if (completo) *completo = w.complete();
    return w.bytes();
}

SlotsBookmaker carica_qorv3(const QString& cartella_programma) {
    const QString nome = file_qorv3(cartella_programma);
    QFile f(nome);
    if (!f.exists()) {
        // The outcome of this first write does not affect the result: the caller gets ten unnamed
        // slots whether or not the file could be created.
        bool completo = false;
        const QByteArray dati = scrivi_qorv3(slots_vuoti(), &completo);
        salva(nome, dati, completo);
        return slots_vuoti();
    }
    SlotsBookmaker s = slots_vuoti();
    const file::FileLetto letto = file::leggi_limitato(nome, compagno::limite_file_bookmaker);
    if (!letto.ok()) return s;
    const QList<QByteArray> linee = compagno::righe_di(letto.dati);
    // Lines beyond the tenth are ignored. The try sits inside the loop so that a damaged line
    // costs its own slot and the following lines are still read.
    for (qsizetype j = 0; j < numero_bookmaker && j < linee.size(); ++j) {
        try {
            s[std::size_t(j)] = leggi_slot(linee[j]);
        } catch (const seq::DamagedFile&) {
            // An unreadable line is an unnamed slot.
        }
    }
    return s;
}

QString testo_codice(const QString& testo) {
    const QString t = testo.trimmed();
    if (t.isEmpty()) return QStringLiteral("0");
    const double v = fmt::val(t);
    return v != 0 ? fmt::format(v, "0000") : QStringLiteral("0");
}

QString testo_quota(const QString& testo) {
    const QString t = testo.trimmed();
    // Two readers share the work: fmt::val decides whether the box counts as zero, parseItalian
    // supplies the figure with its decimals. For "1,5" the first sees a value other than 0 and the
    // second gives 1.5, shown as "1,50".
    if (t.isEmpty() || fmt::val(t) == 0) return QStringLiteral("0");
    bool ok = false;
    const double v = fmt::parseItalian(t, &ok);
    return ok ? fmt::format(v, "###,##0.00") : testo;
}

std::optional<float> valore_casella(const QString& testo) {
    const QString t = testo.trimmed();
    // A blank box is a valid 0, not a fault; without this, a panel with unused slots could not be
    // confirmed.
    if (t.isEmpty()) return 0.0f;
    bool ok = false;
    const double v = fmt::parseItalian(t, &ok);
    // A negative number is refused like a text, which keeps stored values at 0 or above, with 0
    // free to mean none.
    if (!ok || v < 0) return std::nullopt;
    return static_cast<float>(v);
}

std::optional<ErroreQuote> controlla_quote(const PannelloQuote& p) {
    // Each kind of fault has its own pass over the ten slots, so the kind outranks the position: a
    // missing name in the last slot is reported before an unreadable odds value in the first.
    for (int s = 0; s < numero_bookmaker; ++s) {
        const VoceQuote& v = p[std::size_t(s)];
        if (fmt::val(v.quota.trimmed()) != 0 && v.nome.isEmpty()) return ErroreQuote{ErroreQuote::nome_mancante, s, {}};
    }
    // Empty names are skipped because several slots may be unnamed. The comparison is exact, so
    // names that differ only in case count as different, and the slot reported is the first of the
    // pair.
    for (int s = 0; s < numero_bookmaker - 1; ++s)
        for (int t = s + 1; t < numero_bookmaker; ++t)
            if (!p[std::size_t(s)].nome.isEmpty() && p[std::size_t(s)].nome == p[std::size_t(t)].nome)
                return ErroreQuote{ErroreQuote::nome_ripetuto, s, {}};
    // This pass lets conferma_quote dereference valore_casella without testing it again; a box
    // added to the panel needs the same check here.
    for (int s = 0; s < numero_bookmaker; ++s) {
        if (!valore_casella(p[std::size_t(s)].quota)) return ErroreQuote{ErroreQuote::quota_non_valida, s, {}};
        if (!valore_casella(p[std::size_t(s)].codice)) return ErroreQuote{ErroreQuote::codice_non_valido, s, {}};
    }
    return std::nullopt;
}

QString messaggio_quote(const ErroreQuote& e, const PannelloQuote& p) {
    using lingua::traduci;
    const QString slot = traduci(QStringLiteral("Bookmaker")) + QLatin1Char(' ') + QString::number(e.slot + 1);
    switch (e.tipo) {
    case ErroreQuote::nome_mancante: return traduci(QStringLiteral("Inserire nome bookmaker."));
    case ErroreQuote::nome_ripetuto:
        // The name is looked up in the panel, so the caller must pass the same panel that produced
        // the fault.
        return p[std::size_t(e.slot)].nome + traduci(QStringLiteral(" compare 2 o più volte tra i bookmaker.")) +
               QStringLiteral("\r\n") + traduci(QStringLiteral("Impossibile salvare."));
    case ErroreQuote::quota_non_valida:
        return slot + QStringLiteral(": ") + traduci(QStringLiteral("la quota non è un numero valido."));
    case ErroreQuote::codice_non_valido:
        return slot + QStringLiteral(": ") + traduci(QStringLiteral("il codice non è un numero valido."));
    case ErroreQuote::scrittura_fallita:
        return traduci(QStringLiteral("Impossibile salvare l'elenco dei bookmakers: il file precedente resta com'era.")) +
               (e.perche.isEmpty() ? QString() : QLatin1Char('\n') + e.perche + QLatin1Char('.'));
    }
    return {};
}

std::optional<ErroreQuote> conferma_quote(const QString& cartella, const PannelloQuote& p, const SlotsBookmaker& voci,
                                          QStringList& noti, PartiteSviluppo& partite, int m,
                                          std::chrono::milliseconds attesa) {
    if (const auto e = controlla_quote(p)) return e;
    // A match outside the table ends the call before the name list or a file is touched, and the
    // result is the same nullopt as after a confirmation.
    if (m < 1 || std::size_t(m) >= partite.quote_bookmaker.size()) return std::nullopt;
    // The search runs on the list as it grows, which is why several unnamed slots add a single
    // empty entry. The additions stay in the caller's list even if a write below fails.
    for (const VoceQuote& v : p)
        if (!noti.contains(v.nome)) noti << v.nome;
    seq::Writer nomi;
    for (const QString& n : noti) nomi.text(n).endLine();
    // Starting from a copy of the slots preserves their flags; only the names are replaced by
    // those of the panel.
    SlotsBookmaker nuovi = voci;
    for (int s = 0; s < numero_bookmaker; ++s) nuovi[std::size_t(s)].nome = p[std::size_t(s)].nome;
    bool completo = false;
    const QByteArray elenco = scrivi_qorv3(nuovi, &completo);
    // The order is qorv2.dat, qorv3.dat, then the companion's list, and the first failure stops
    // the rest. Only the last of the three supplies a reason in perche.
    if (!salva(file_qorv2(cartella), nomi.bytes(), nomi.complete()) || !salva(file_qorv3(cartella), elenco, completo))
        return ErroreQuote{ErroreQuote::scrittura_fallita, 0, {}};
    if (!compagno::scrivi_su_elenco(cartella, elenco, completo, attesa))
        return ErroreQuote{ErroreQuote::scrittura_fallita, 0,
                           file::perche_modifica_fallita(QFile::encodeName(compagno::file_elenco(cartella)).toStdString())};
    // Panel slots count from 0 and the tables from 1, so slot 0 goes to item 1. Only the length of
    // quote_bookmaker was tested above: codici_bookmaker must also have an item m.
    for (int s = 0; s < numero_bookmaker; ++s) {
        partite.quote_bookmaker[std::size_t(m)][std::size_t(s + 1)] = *valore_casella(p[std::size_t(s)].quota);
        partite.codici_bookmaker[std::size_t(m)][std::size_t(s + 1)] = *valore_casella(p[std::size_t(s)].codice);
    }
    return std::nullopt;
}

} // namespace vm::sviluppo
