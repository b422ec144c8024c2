/*
 * Imports result files into the archives and words the messages that go with it.
 * importa_da_riga_comando sets the language, locks the program folder, reads every file and the
 * remembered names, then hands them to importa_risultati, which plans the whole run before it
 * writes file by file and remakes the lists. The order matters: the language comes before the
 * first message, the lock before the sweep and the recovery, and all the reading before the first
 * write. The folders and the language live in the shared programma::stato(). Text from files,
 * paths and errors passes through stampabile or messaggio_stampabile on its way to the console.
 */
#include "core/archives/importazione/importazione.h"

#include "core/archives/importazione/nomi.h"
#include "core/archives/liste.h"
#include "core/archives/recupero.h"
#include "core/files/blocco_file.h"
#include "core/programma/impostazioni.h"
#include "core/programma/stato.h"
#include "core/shell/avvio.h"
#include "core/text/indirizzo_mostrato.h"
#include "core/translation/lingua.h"
#include "core/translation/traduci.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

#include <algorithm>

namespace fs = std::filesystem;

namespace vm::archivi {

using campionato::ErroreArchivio;

namespace {

// Only the text is translated; the detail, a web address for instance, is appended as it stands.
QString testo_errore(const ErroreArchivio& e) {
    return e.dettaglio().isEmpty() ? lingua::traduci(e.testo()) : lingua::traduci(e.testo()) + QStringLiteral(": ") + e.dettaglio();
}

// The command line as the import needs it; the series and the season stay empty when their options
// are not given.
struct Argomenti {
    QStringList file;
    QString serie, stagione;
};

// `nei_file` tells whether a bare word is a file. Only "--importa" turns it on and any other
// option turns it off: "--importa a.csv --serie I1 b.csv" takes a.csv alone, while a second
// "--importa" before b.csv takes both.
Argomenti leggi_argomenti(const QStringList& a) {
    Argomenti out;
    bool nei_file = false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] == QLatin1String("--")) {
            // The rest are files, whatever they begin with.
            if (nei_file) out.file << a.mid(i + 1);
            break;
        } else if (a[i] == QLatin1String("--importa")) {
            nei_file = true;
        } else if (a[i] == QLatin1String("--serie") && i + 1 < a.size()) {
            // The value is consumed here whatever it begins with. A "--serie" that ends the line
            // has no value and falls to the branch for other options.
            out.serie = a[++i];
            nei_file = false;
        } else if (a[i] == QLatin1String("--stagione") && i + 1 < a.size()) {
            out.stagione = a[++i];
            nei_file = false;
        } else if (a[i].startsWith(u'-')) {
            nei_file = false;  // another option (and its value) is not ours, with one dash or two
        } else if (nei_file) {
            out.file << a[i];
        }
    }
    return out;
}

// The messages in `lingua` (empty: Italian), from the translation table of `cartella`.
void parla(const QString& cartella, const QString& lingua) {
    programma::imposta_cartelle(cartella);
    auto& s = programma::stato();
    s.lingua = lingua.isEmpty() ? lingua::kItaliano : lingua;
    // The messages in the code are written in Italian, so the source language stays Italian
    // whatever language is shown.
    s.lingua_origine = lingua::kItaliano;
}

} // namespace

// Faults come back in `errore` and not as exceptions, as far as the two catches below reach.
// Nothing is undone after a fault: the files written before it stay in the archives and in
// `scritti`, and those after it are not tried.
EsitoImportazione importa_risultati(const fs::path& archivi, const QList<FileDaImportare>& file,
                                    const QHash<QString, QString>& nomi_ricordati,
                                    const std::function<void(int, int)>& avanzamento) {
    EsitoImportazione esito;
    // The run as a whole first: a file that cannot go in keeps every file out.
    const PianoCorsa corsa = prepara_corsa(archivi, file, nomi_ricordati);
    if (!corsa.pronta()) {
        QStringList errori;
        for (const QString& e : corsa.errori)
            if (!e.isEmpty()) errori << e;
        // A plan that is not ready but gives no reason still has to leave an error for the caller
        // to show.
        esito.errore = errori.isEmpty() ? lingua::traduci(QStringLiteral("Nessun file importato")) : errori.join('\n');
        return esito;
    }
    constexpr int parti = 100;  // steps of each file's share of the bar
    const int totale = int(file.size()) * parti;
    for (qsizetype i = 0; i < file.size(); ++i) {
        QString errore;
        try {
            // Each file owns 100 steps: with three files, the second one half done reports 100 +
            // 50 of 300. The test on `tutti` also keeps the division from a zero total.
            const PianoFile scritto = esegui_piano(archivi, file[i].dati, file[i].scelte, nomi_ricordati, [&](int fatti, int tutti) {
                if (avanzamento && tutti > 0) avanzamento(int(i) * parti + fatti * parti / tutti, totale);
            });
            // The two lists grow together and the loop stops at the first fault, so entry j of
            // both belongs to file[j]; the message below relies on it.
            esito.scritti << scritto;
            esito.archivi << scritto.archivio;
        } catch (const ErroreArchivio& e) {
            errore = file[i].dati.file + QStringLiteral(": ") + testo_errore(e);
        } catch (const std::exception& e) {
            errore = file[i].dati.file + QStringLiteral(": ") + QString::fromStdString(e.what());
        }
        if (!errore.isEmpty()) {
            // Said whole: which files went in before the fault, and which did not.
            QStringList entrati;
            for (qsizetype j = 0; j < esito.scritti.size(); ++j) entrati << file[j].dati.file + QStringLiteral(" -> ") + esito.archivi[j];
            esito.errore = errore + '\n' +
                           (entrati.isEmpty() ? lingua::traduci(QStringLiteral("Nessun file importato"))
                                              : lingua::traduci(QStringLiteral("File importati")) + QStringLiteral(": ") +
                                                    entrati.join(QStringLiteral(", ")));
            // Leaves the loop and not the function: the files already written may have changed
            // archives, and the lists below must still follow them.
            break;
        }
        // Brings the bar to the end of this file's share even when the writing reported no steps.
        if (avanzamento) avanzamento(int(i + 1) * parti, totale);
    }
    // Files that change nothing wrote nothing: the lists stay as they are.
    if (std::none_of(esito.scritti.begin(), esito.scritti.end(), [](const PianoFile& p) { return p.modifiche() > 0; })) return esito;
    // The lists as the start-up makes them, so that every window finds the new seasons.
    EsitoListe liste = crea_liste();
    // The sorting runs only on lists that were made; otherwise the errors of the making are the
    // ones kept.
    if (liste) liste = ordina_liste();
    // Kept apart from `errore`, since the results are in the archives even when the lists could
    // not be remade.
    esito.liste = liste.errori;
    return esito;
}

// Past the limit one line more is added with the number left out, so the result holds at most
// massimo_avvisi_mostrati + 1 lines.
QStringList avvisi_mostrati(const QStringList& avvisi) {
    if (avvisi.size() <= massimo_avvisi_mostrati) return avvisi;
    QStringList out = avvisi.first(massimo_avvisi_mostrati);
    out << lingua::traduci(QStringLiteral("... e altri %1 avvisi")).arg(avvisi.size() - massimo_avvisi_mostrati);
    return out;
}

QString stampabile(const QString& testo) {
    QString out;
    out.reserve(testo.size());
    for (const QChar c : testo) {
        const auto categoria = c.category();
        if (categoria == QChar::Other_Control || categoria == QChar::Other_Format || categoria == QChar::Separator_Line ||
            categoria == QChar::Separator_Paragraph) {
            const uint codice = c.unicode();
            out += codice < 0x100 ? QStringLiteral("\\x%1").arg(codice, 2, 16, QChar('0'))
                                  : QStringLiteral("\\u%1").arg(codice, 4, 16, QChar('0'));
        } else {
            out += c;
        }
    }
    return out;
}

// Splits before escaping because stampabile would turn the line breaks between several errors into
// codes.
QString messaggio_stampabile(const QString& messaggio) {
    QStringList righe = messaggio.split(u'\n');
    for (QString& r : righe) r = stampabile(r);
    return righe.join(u'\n');
}

// The folder or variable name is data and is escaped, while the reason is a message and is
// translated.
QString cartella_inutilizzabile(const programma::CartellaDiLavoro& esito) {
    QString testo = lingua::traduci(QStringLiteral("Impossibile usare la cartella del programma")) + QStringLiteral(" ") +
                    stampabile(esito.errore);
    if (!esito.perche.isEmpty()) testo += QStringLiteral(": ") + lingua::traduci(esito.perche);
    return testo;
}

void lingua_senza_cartella(const programma::CartellaDiLavoro& esito, const QString& propria) {
    // The folder that failed, when it is one (not the name of an unset variable).
    const QString scelta = QDir::isAbsolutePath(esito.errore) ? lingua::lingua_della_cartella(esito.errore) : QString();
    // The folders are set from `propria` in either case; only the language may come from the
    // folder that failed.
    parla(propria, scelta.isEmpty() ? lingua::lingua_della_cartella(propria) : scelta);
}

// A lock from another computer or of another user answers false here, although it keeps the folder
// closed as well.
bool bloccata_da_un_altro(shell::CartellaBloccata perche) {
    return perche == shell::CartellaBloccata::altro_programma || perche == shell::CartellaBloccata::corsa_delle_fonti;
}

// The lock is looked up again here, so it may be gone since the attempt that failed: the general
// message then stands in for the one naming the computer and the file.
QString blocco_da_togliere(const QString& cartella) {
    const auto altrui = shell::blocco_altrui(cartella);
    if (!altrui) return lingua::traduci(QStringLiteral("La cartella del programma è in uso"));
    return lingua::traduci(QStringLiteral("La cartella del programma è in uso sul computer %1: chiudere lì il programma o, se lì non è "
                                          "aperto, cancellare il file %2"))
        .arg(stampabile(altrui->computer), stampabile(altrui->file));
}

QString blocco_di_altro_utente(const QString& cartella) {
    const auto altrui = shell::blocco_di_altro_utente(cartella);
    const QString detto = altrui ? file::detto_blocco_di_altro_utente(altrui->file) : QString();
    return detto.isEmpty() ? lingua::traduci(QStringLiteral("La cartella del programma è in uso")) : stampabile(detto);
}

// There is no default case: a value added to the enum ends in the general message below, and a
// compiler that checks switches can point it out.
QString perche_bloccata(shell::CartellaBloccata perche, const QString& cartella) {
    switch (perche) {
    case shell::CartellaBloccata::altro_computer: return blocco_da_togliere(cartella);
    case shell::CartellaBloccata::altro_utente: return blocco_di_altro_utente(cartella);
    case shell::CartellaBloccata::disco_pieno: return lingua::traduci(QStringLiteral("Il disco della cartella del programma è pieno"));
    case shell::CartellaBloccata::non_scrivibile:
        return lingua::traduci(QStringLiteral("Impossibile scrivere nella cartella del programma"));
    case shell::CartellaBloccata::corsa_delle_fonti:
        return lingua::traduci(QStringLiteral("Nella cartella del programma si stanno importando i risultati delle fonti"));
    case shell::CartellaBloccata::altro_programma: break;
    }
    return lingua::traduci(QStringLiteral("La cartella del programma è in uso"));
}

// Empty when the settings were read; importa_da_riga_comando uses that both to decide whether to
// print and to choose its exit code.
QString impostazioni_non_lette() {
    const QString perche = programma::impostazioni_illeggibili();
    if (perche.isEmpty()) return {};
    return messaggio_stampabile(perche) + QStringLiteral("; ") + lingua::traduci(QStringLiteral("si usano le impostazioni predefinite"));
}

void parla_come_la_cartella(const QString& cartella) { parla(cartella, lingua::lingua_della_cartella(cartella)); }

bool indirizzo_web(const QString& argomento) {
    return argomento.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           argomento.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

bool chiede_importazione(const QStringList& argomenti) { return argomenti.contains(QStringLiteral("--importa")); }

// Returns 0 only when every file went in, the lists were remade and the settings could be read,
// else 1. A 1 therefore does not mean that nothing was written: the report on `out` tells what
// was.
int importa_da_riga_comando(const fs::path& cartella_programma, const QStringList& argomenti, QTextStream& out,
                            QTextStream& err, const ScaricaIndirizzo& scarica) {
    const QString cartella = QString::fromStdString(cartella_programma.string());
    // Every message in the language the folder's windows speak.
    parla_come_la_cartella(cartella);
    const Argomenti a = leggi_argomenti(argomenti);
    if (a.file.isEmpty()) {
        err << lingua::traduci(QStringLiteral("velmar_eng --importa FILE... [--serie CODICE] [--stagione STAGIONE]")) << '\n';
        return 1;
    }
    // Said at once; the import goes on with the downloads' shipped time limits and ends 1.
    const QString impostazioni = impostazioni_non_lette();
    if (!impostazioni.isEmpty()) err << impostazioni << '\n';
    // Starts from the general reason, which stands if the call gives none.
    shell::CartellaBloccata perche = shell::CartellaBloccata::altro_programma;
    // Held in a local of the whole function, so the lock spans the sweep, the recovery, the
    // writing and the lists.
    const auto blocco = shell::blocca_cartella_programma(cartella, &perche);
    if (!blocco) {
        err << perche_bloccata(perche, cartella) << ": " << stampabile(cartella) << '\n';
        return 1;
    }
    // What safe saves of ended processes left, as a start sweeps it: under the folder's lock only.
    shell::spazza_salvataggi_interrotti();
    // Read only after parla_come_la_cartella has set the folders in the shared state.
    const fs::path archivi = programma::stato().percorso_archivi.toStdString();
    std::error_code ec;
    fs::create_directories(archivi, ec);
    // Comes before the planning, which works against what the archives hold.
    recupera_archivi(archivi);

    // Every file is read before the run is planned whole, and before what only the planning of
    // their rows needs (the remembered names and the club table): a file that cannot be read
    // ends the run at once.
    QList<FileDaImportare> da_importare;
    try {
        for (const QString& f : a.file) {
            FileRisultati dati;
            if (indirizzo_web(f)) {
                // Strict mode refuses a malformed address, where Qt's tolerant mode would try to
                // mend it and could fetch something other than what was typed.
                const QUrl url(f, QUrl::StrictMode);
                if (!url.isValid() || url.host().isEmpty())
                    throw ErroreArchivio(QStringLiteral("Indirizzo web non valido"), stampabile(fmt::indirizzo_mostrato(f)));
                // The downloader is an optional callable: without one an address is an error,
                // while local files still work.
                if (!scarica) throw ErroreArchivio(QStringLiteral("Impossibile scaricare il file dei risultati"), stampabile(fmt::indirizzo_mostrato(f)));
                dati = leggi_risultati_scaricati(url, scarica(url));
            } else {
                // A file goes by its name, or by its path as given when another file of the run
                // bears that name (an address goes by itself, whole).
                const auto nome = [](const QString& file) { return QString::fromStdString(fs::path(file.toStdString()).filename().string()); };
                const bool omonimo = std::count_if(a.file.cbegin(), a.file.cend(), [&](const QString& altro) {
                                         return !indirizzo_web(altro) && nome(altro) == nome(f);
                                     }) > 1;
                dati = leggi_risultati_detti(fs::path(f.toStdString()), stampabile(omonimo ? f : nome(f)));
            }
            // The one series and season of the command line go to every file of the run.
            da_importare << FileDaImportare{dati, {a.serie, a.stagione, {}, {}}};
        }
    } catch (const ErroreArchivio& e) {
        err << messaggio_stampabile(testo_errore(e)) << '\n';
        return 1;
    }
    // A fault here still ends the run with no result written, since the writing starts only below.
    const NomiRicordati ricordati = leggi_nomi_importati(cartella_programma);
    if (!ricordati.ok()) {
        err << messaggio_stampabile(ricordati.errore) << '\n';
        return 1;
    }

    // What was written, as it was written.
    const EsitoImportazione esito = importa_risultati(archivi, da_importare, ricordati.nomi);
    // Printed before the outcome is tested, so after a fault halfway the user still sees what the
    // earlier files changed.
    for (const PianoFile& p : esito.scritti) {
        out << stampabile(p.dati.file) << " -> " << p.archivio << " (" << stampabile(p.serie) << ' '
            << stampabile(p.stagione) << "): "
            << lingua::traduci(QStringLiteral("partite aggiunte")) << ' ' << p.partite_nuove << ", "
            << lingua::traduci(QStringLiteral("risultati completati")) << ' ' << p.risultati_completati << ", ";
        if (p.date_cambiate > 0) out << lingua::traduci(QStringLiteral("date cambiate")) << ' ' << p.date_cambiate << ", ";
        out << lingua::traduci(QStringLiteral("risultati diversi lasciati come in archivio")) << ' ' << p.differenze.size();
        if (const QStringList nuove = p.squadre_nuove(); !nuove.isEmpty())
            out << ", " << lingua::traduci(QStringLiteral("squadre nuove")) << ": " << stampabile(nuove.join(QStringLiteral(", ")));
        out << '\n';
        // The warnings are cut to the limit, but the differences after them are listed in full,
        // because each is a result left as the archive has it.
        for (const QString& avviso : avvisi_mostrati(p.avvisi)) out << "  " << stampabile(avviso) << '\n';
        for (const Differenza& d : p.differenze)
            out << "  " << stampabile(d.partita) << ": " << lingua::traduci(QStringLiteral("in archivio")) << ' '
                << stampabile(d.mio) << ", " << lingua::traduci(QStringLiteral("nel file")) << ' ' << stampabile(d.del_file)
                << '\n';
    }
    // Flushed so that the report comes out ahead of the errors when both streams go to one
    // console.
    out.flush();
    if (!esito.ok()) {
        err << messaggio_stampabile(esito.errore) << '\n';
        return 1;
    }
    if (!esito.liste.isEmpty()) {
        err << lingua::traduci(QStringLiteral("Impossibile aggiornare gli elenchi degli archivi")) << ": " << esito.liste.join(", ") << '\n';
        return 1;
    }
    // Everything went in, but settings that could not be read still make the exit code 1.
    return impostazioni.isEmpty() ? 0 : 1;
}

} // namespace vm::archivi
