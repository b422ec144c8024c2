/*
 * Turns the bytes of a results file, from disk or from a web address, into one checked
 * FileRisultati. The text loses its byte-order mark, the reader table is asked in order, the size
 * limits are applied, and then the chosen reader parses. A fault raised on the way is thrown again
 * with the file's shown name ahead of its detail. A season still missing afterwards may come from
 * the name of the enclosing folder.
 */
#include "core/archives/importazione/lettura.h"
#include "core/translation/traduci.h"

#include "core/archives/importazione/lettori.h"
#include "core/files/lettura_limitata.h"
#include "core/text/indirizzo_mostrato.h"
#include "core/text/testo_utf8.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace fs = std::filesystem;

namespace vm::archivi {

using campionato::errore_riga_csv;
using campionato::ErroreArchivio;

const QList<LettoreRisultati>& lettori_risultati() {
    // Static because lettore_di hands out pointers into this list; they must outlive the call.
    static const QList<LettoreRisultati> tabella{lettore_football_json, lettore_csv_progetto, lettore_football_data};
    return tabella;
}

// A line counts once it holds any byte other than a comma, space, tab or carriage return:
// "a,b\n,,\n\nc" gives 2.
qsizetype righe_con_valori(const QByteArray& testo) {
    qsizetype righe = 0;
    bool piena = false;
    for (const char c : testo) {
        if (c == '\n') {
            righe += piena ? 1 : 0;
            piena = false;
        } else if (c != ',' && c != ' ' && c != '\t' && c != '\r') {
            piena = true;
        }
    }
    // The last line may end without a line break.
    return righe + (piena ? 1 : 0);
}

namespace {

// The first reader that recognises the text; null for none.
const LettoreRisultati* lettore_di(const QByteArray& testo) {
    for (const LettoreRisultati& l : lettori_risultati())
        if (l.riconosce(testo)) return &l;
    return nullptr;
}

} // namespace

// Empty also when no reader recognises the text: leggi_con_lettore reports that case itself.
QString oltre_i_limiti(const QByteArray& testo) {
    const LettoreRisultati* l = lettore_di(testo);
    if (!l) return {};
    static_assert(massimo_partite_file == 10000 && massimo_valori_file == 500000, "the messages say the limits");
    if (l->partite_al_piu(testo) > massimo_partite_file)
        return QString::fromUtf8(lingua::da_tradurre("Il file dei risultati ha più di 10.000 partite, più di qualunque stagione"));
    // Commas stand in for values: 500,000 commas on a single line already separate 500,001 values,
    // hence >= here.
    if (testo.count(',') >= massimo_valori_file)
        return QString::fromUtf8(lingua::da_tradurre("Il file dei risultati ha più di 500.000 valori, più di qualunque stagione"));
    return {};
}

namespace {

// The file read by the first reader that recognises it.
FileRisultati leggi_con_lettore(const QString& nome, const QByteArray& testo) {
    if (const LettoreRisultati* l = lettore_di(testo)) {
        // Comes before the reader runs, so an oversized text is refused before its matches are
        // built.
        if (const QString oltre = oltre_i_limiti(testo); !oltre.isEmpty()) throw ErroreArchivio(oltre, {});
        {
            FileRisultati f = l->leggi(nome, testo);
            // Replaces whatever the reader set; stagione_dalla_cartella later compares this text.
            f.formato = QString::fromLatin1(l->formato);
            return f;
        }
    }
    throw errore_riga_csv(1, lingua::traduci(QStringLiteral("intestazione non riconosciuta")));
}

} // namespace

// Case does not matter; a league not in the table gives an empty series.
QString serie_da_lega(const QString& lega) {
    static const QHash<QString, QString> tabella{
        {"it.1", "A"},   {"it.2", "B"},   {"en.1", "UK1"}, {"en.2", "UK2"}, {"en.3", "UK3"}, {"en.4", "UK4"},
        {"es.1", "SP1"}, {"es.2", "SP2"}, {"de.1", "GE1"}, {"de.2", "GE2"}, {"fr.1", "FR1"}, {"fr.2", "FR2"},
        {"nl.1", "HO1"}, {"nl.2", "HO2"}, {"pt.1", "PO1"}, {"be.1", "BE1"}, {"no.1", "NO1"}, {"no.2", "NO2"},
        {"se.1", "SW1"}, {"se.2", "SW2"}, {"gr.1", "GR1"}, {"tr.1", "TU1"}, {"tr.2", "TU2"}, {"at.1", "AU1"},
        {"at.2", "AU2"}, {"jp.1", "JJL"}, {"cn.1", "CHN"}, {"cz.1", "CZE"}, {"dk.1", "DEN"}, {"fi.1", "FIN"},
        {"ro.1", "ROM"}, {"ru.1", "RUS"}, {"ch.1", "SWI"}, {"hr.1", "CRO"}, {"cy.1", "CIP"}, {"pl.1", "POL"},
        {"sco.1", "SCO"}, {"ar.1", "ARG"}, {"br.1", "BRA"}, {"mx.1", "MES"}, {"ie.1", "IRL"}, {"wal.1", "GAL"},
    };
    return tabella.value(lega.toLower());
}

// Gives the long form, "2024-25" becoming "2024/2025"; empty when the text is no season or its
// years do not follow each other, as in "2024/26".
QString stagione_normalizzata(const QString& testo) {
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{4})[/-](\\d{2}|\\d{4})\\s*$"));
    const auto m = re.match(testo);
    if (!m.hasMatch()) return {};
    const int primo = m.captured(1).toInt();
    // A two-digit year takes the first year's century: "1999/00" gives 1900 here, which the next
    // check accepts because 1900 + 100 is the expected 2000. A four-digit "1999/1900" is refused.
    const int secondo = m.captured(2).size() == 2 ? (primo / 100) * 100 + m.captured(2).toInt() : m.captured(2).toInt();
    // "1999/00": the century turns.
    const int atteso = primo + 1;
    if (secondo != atteso && !(m.captured(2).size() == 2 && secondo + 100 == atteso)) return {};
    return QStringLiteral("%1/%2").arg(primo).arg(atteso);
}

namespace {

// The file read by its name `nome`, its messages naming it `detto`.
FileRisultati leggi_nominato(const QString& nome, const QString& detto, const QByteArray& testo_letto) {
    // The readers get `nome`, since they may draw series and season from it; `detto` is only for
    // showing.
    try {
        FileRisultati f = leggi_con_lettore(nome, testo::senza_bom(testo_letto));
        f.file = detto;
        return f;
    } catch (const ErroreArchivio& e) {
        throw ErroreArchivio(e.testo(), e.dettaglio().isEmpty() ? detto : detto + QStringLiteral(", ") + e.dettaglio());
    }
}

// football.json keeps each season in a folder named after it ("2024-25/it.1.json").
void stagione_dalla_cartella(FileRisultati& f, const QString& cartella) {
    // A season the reader found wins over the folder; a folder not named after a season leaves it
    // empty.
    if (f.stagione.isEmpty() && f.formato == QLatin1String("football.json")) f.stagione = stagione_normalizzata(cartella);
}

} // namespace

FileRisultati leggi_risultati(const QString& nome, const QByteArray& testo) { return leggi_nominato(nome, nome, testo); }

FileRisultati leggi_risultati_scaricati(const QUrl& indirizzo, const QByteArray& testo) {
    // For a path ending "/2024-25/it.1.json" the last part is the file name and the one before it
    // the season folder. value() gives an empty text when a part is absent.
    const QStringList parti = indirizzo.path().split(u'/', Qt::SkipEmptyParts);
    FileRisultati f = leggi_nominato(parti.value(parti.size() - 1), fmt::indirizzo_mostrato(indirizzo), testo);
    stagione_dalla_cartella(f, parti.value(parti.size() - 2));
    return f;
}

QByteArray leggi_file_risultati(const fs::path& file) {
    const QString nome = QFile::decodeName(QByteArray::fromStdString(file.string()));
    file::FileLetto letto = file::leggi_limitato(file, limite_file_risultati);
    switch (letto.esito) {
    case file::EsitoLettura::letto: return std::move(letto.dati);
    case file::EsitoLettura::non_ordinario:
        throw ErroreArchivio(QStringLiteral("Non è un file ordinario (una cartella, un dispositivo o una FIFO)"), nome);
    case file::EsitoLettura::troppo_grande:
        static_assert(limite_file_risultati == 16 * 1024 * 1024, "the message says the limit");
        throw ErroreArchivio(QStringLiteral("Il file dei risultati supera il limite di 16 MiB"), nome);
    // Both cases leave the switch for the common fault below.
    case file::EsitoLettura::assente:
    case file::EsitoLettura::illeggibile: break;
    }
    throw ErroreArchivio(QStringLiteral("Impossibile leggere il file dei risultati"), nome);
}

FileRisultati leggi_risultati(const fs::path& file) {
    return leggi_risultati_detti(file, QString::fromStdString(file.filename().string()));
}

FileRisultati leggi_risultati_detti(const fs::path& file, const QString& detto) {
    const QString nome = QString::fromStdString(file.filename().string());
    // The bytes are read before leggi_nominato starts, so a reading fault keeps the path it
    // already carries and gets no second name.
    FileRisultati f = leggi_nominato(nome, detto, leggi_file_risultati(file));
    stagione_dalla_cartella(f, QString::fromStdString(file.parent_path().filename().string()));
    return f;
}

} // namespace vm::archivi
