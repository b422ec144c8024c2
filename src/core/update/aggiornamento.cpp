/*
 * Takes in an update package and rebuilds the archives from its blocks. ricevi_pacchetto checks
 * the package, parses it and stores it in the archives folder; applica_aggiornamento then fills a
 * copy of each archive in a scratch folder and swaps the copies in only when all are done. The
 * date file lstupd goes last, and aggiornamento_disponibile compares a package's date with the one
 * stored there. blocco_da_archivio goes the other way and turns an archive into a block that
 * riempi can read. Inner helpers throw a plain QString as the reason, which applica_aggiornamento
 * turns into an ErroreAggiornamento naming the archive.
 */
#include "core/archives/cups/archivio.h"
#include "core/update/aggiornamento.h"

#include "core/archives/championship/archivio.h"
#include "core/archives/grandprix/archivio_gp.h"
#include "core/archives/liste.h"
#include "core/db/database.h"
#include "core/files/file_sicuri.h"
#include "core/files/lettura_limitata.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/text/seqtext.h"
#include "core/translation/traduci.h"
#include "core/update/firma.h"
#include "core/update/pacchetto.h"
#include "core/update/ripresa.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace fs = std::filesystem;

namespace vm::aggiornamento {

using vm::lingua::da_tradurre;

namespace {

// The path goes through encodeName to get the file system's own bytes, so that names with accented
// letters reach the same file here and through Qt.
fs::path cartella_archivi() {
    return fs::path(QFile::encodeName(programma::stato().percorso_archivi).toStdString());
}

fs::path in(const fs::path& cartella, const QString& nome) { return cartella / QFile::encodeName(nome).toStdString(); }

// The first argument is the text that gets translated; the archive and the reason travel as
// untranslated detail, as in "name (no table calendario)".
[[noreturn]] void blocco_fallito(const QString& archivio, const QString& perche) {
    throw ErroreAggiornamento(da_tradurre("Impossibile aggiornare l'archivio"), archivio + QStringLiteral(" (") + perche + u')');
}

QString tabella_dati(TipoArchivio t) {
    return t == TipoArchivio::Campionato ? QStringLiteral("calendario") : QStringLiteral("archivio");
}

enum class Genere { Chiave, Testo, Data, Booleano };

// The position is tested before the name, so the first column is the key whatever it is called.
// The names are compared with their case.
Genere genere_campo(TipoArchivio t, int posizione, const QString& nome) {
    // Anchored to the whole name: "d12" is a date column, "d1x" and "data" are not.
    static const QRegularExpression colonna_data(QRegularExpression::anchoredPattern(QStringLiteral("d[0-9]+")));
    if (posizione == 0) return Genere::Chiave;
    if (t == TipoArchivio::Campionato) return colonna_data.match(nome).hasMatch() ? Genere::Data : Genere::Testo;
    if (nome == QLatin1String("data")) return Genere::Data;
    if (nome == QLatin1String("analizza") || nome == QLatin1String("analizzare")) return Genere::Booleano;
    return Genere::Testo;
}

// The value a piece stores in its field; an invalid QVariant leaves the field unset. Throws (as a
// text for the block's message) when the piece does not fit its field.
QVariant valore_campo(TipoArchivio t, Genere g, const QString& pezzo, int riga, const QString& campo) {
    // A Boolean has no unset state here: an empty piece becomes 0, while in the other kinds it
    // leaves the field unset.
    if (pezzo.isEmpty()) return g == Genere::Booleano ? QVariant(0) : QVariant();
    if (t != TipoArchivio::Campionato && (pezzo == QLatin1String("Vero") || pezzo == QLatin1String("Falso")))
        return g == Genere::Booleano ? QVariant(0) : QVariant();  // as a new row has it
    switch (g) {
    case Genere::Data: {
        const QDate d = leggi_data(pezzo);
        // Field name and piece go in with one arg call, so a "%3" inside the field's name is not
        // taken for a placeholder.
        if (!d.isValid()) throw QStringLiteral("row %1, %2: %3 is not a date").arg(riga).arg(campo, pezzo);
        return fmt::isoDate(d);
    }
    case Genere::Booleano: {
        // Blanks and case are ignored: " True " and "-1" both give 1. Anything outside the two
        // lists below fails the whole block.
        const QString p = pezzo.trimmed().toLower();
        if (p == QLatin1String("-1") || p == QLatin1String("1") || p == QLatin1String("true")) return 1;
        if (p == QLatin1String("0") || p == QLatin1String("false")) return 0;
        throw QStringLiteral("row %1, %2: %3 is not a Boolean").arg(riga).arg(campo, pezzo);
    }
    // Text is stored as it came, blanks included. The key does not get here from riempi, which
    // numbers column 0 itself.
    default:
        return pezzo;
    }
}

// The date columns a championship's calendario gets before its first update stores its dates:
// none when it has them already (or is of another kind).
int date_mancanti(db::Database& db, TipoArchivio t) {
    if (t != TipoArchivio::Campionato) return 0;
    const auto forma = campionato::forma_calendario(db);
    // The last column's name decides: one that starts with "d" means the date columns are already
    // there. A table without fields gets none either.
    if (forma.campi.isEmpty() || forma.campi.last().startsWith(u'd')) return 0;
    return campionato::colonne_data_per(forma.ultima_c);
}

// Rebuilds one archive's copy `copia` (made beforehand) in one transaction.
void riempi(const fs::path& copia, TipoArchivio t, const BloccoArchivio& b, const Opzioni& o, int indice) {
    // Works on the scratch copy only, so a throw at any step below leaves the archive in use as it
    // was.
    auto db = db::Database::open(copia);
    const QString tabella = tabella_dati(t);
    if (!db.hasTable(tabella)) throw QStringLiteral("no table %1").arg(tabella);
    db::Transaction tr(db);
    // The date columns come before the rows, so that a first update stores its dates.
    for (int r = 1, nuove = date_mancanti(db, t); r <= nuove; ++r) db.addField(tabella, {campionato::nome_d(r), "DATE"});
    // Read after the date columns are added, so that they count in the check below and can be
    // filled by this same update.
    const QStringList campi = db.fieldNames(tabella);
    // A block may give fewer fields than the table has, and the remaining columns are then left
    // out of the INSERT; more fields than columns would have nowhere to go.
    if (b.campi > campi.size()) throw QStringLiteral("%1 fields given, the table has %2").arg(b.campi).arg(campi.size());
    db.exec(QStringLiteral("DELETE FROM ") + db::Database::quote(tabella));
    // With b.campi at 0 the INSERT would have no column at all; one keeps the ID, so each row of
    // the block still makes a row.
    const int usati = std::max(b.campi, 1);  // ID always
    QStringList colonne, segnaposto;
    QList<Genere> generi;
    for (int j = 0; j < usati; ++j) {
        colonne << db::Database::quote(campi[j]);
        segnaposto << QStringLiteral("?");
        generi << genere_campo(t, j, campi[j]);
    }
    auto ins = db.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(db::Database::quote(tabella), colonne.join(QStringLiteral(", ")), segnaposto.join(QStringLiteral(", "))));
    QVariantList valori(usati);
    for (int r = 0; r < b.righe.size(); ++r) {
        const QStringList pezzi = b.righe[r];
        // The ID comes from the row's position, not from the package: the third row gets 3
        // whatever its own pieces say.
        valori[0] = r + 1;  // ID from 1 in file order
        for (int j = 1; j < usati; ++j) {
            // A row's pieces run one ahead of the columns, as piece 0 is a running number and
            // piece 1 the ID: column 1 reads piece 2. A short row counts as empty from there on:
            // with 4 pieces, column 3 asks for piece 4 and gets an empty one.
            const QString pezzo = j + 1 < pezzi.size() ? pezzi[j + 1] : QString();
            valori[j] = valore_campo(t, generi[j], pezzo, r + 1, campi[j]);
        }
        ins.run(valori);
    }
    // Lets go of the prepared INSERT, since SQLite refuses a VACUUM while a statement is still
    // active.
    ins = db::Statement();
    // The season goes into the first row of "desc", the same one that blocco_da_archivio reads; a
    // championship keeps the season it has.
    if (t != TipoArchivio::Campionato)
        db.exec(R"(UPDATE "desc" SET "stagione" = ? WHERE rowid = (SELECT min(rowid) FROM "desc"))", {b.stagione});
    // A hook that throws here stops the block before its commit, and with it the whole update.
    if (o.prima_del_commit) o.prima_del_commit(indice);
    tr.commit();
    // SQLite does not run VACUUM inside a transaction, so it comes after the commit; it rebuilds
    // the file without the pages the deleted rows left free.
    db.exec(QStringLiteral("VACUUM"));
}

void crea_campionato(const fs::path& cartella, const QString& nome, const QString& serie, const QString& stagione,
                     const QString& squadre) {
    // The shape depends on the team count, which arrives as text; with no shape, nothing is
    // created.
    const auto forma = campionato::forma_aggiornamento(serie, squadre);
    if (!forma) throw QStringLiteral("the team count %1 is not a number").arg(squadre);
    campionato::crea_archivio_forma(cartella, nome, *forma, serie, stagione, squadre);
}

// A cup archive starts with its squadre table empty: the package's team text is not used.
void crea_coppa(const fs::path& cartella, const QString& nome, const QString& serie, const QString& stagione,
                const QString&) {
    coppa::crea_archivio_coppa(cartella, serie, stagione, nome);
}

} // namespace

// One shared set for the whole run. applica_aggiornamento takes its creators from the options,
// where an empty function means that new archives of that kind cannot be made.
const Creatori& creatori_programma() {
    static const Creatori c{crea_campionato, crea_coppa, vm::gp::crea_archivio_gp};
    return c;
}

// Runs in three stages: build every copy, swap them all in, then remake the lists and delete the
// package's files. An error in the first stage leaves every archive untouched, even when earlier
// blocks had already been built.
EsitoAggiornamento applica_aggiornamento(const DatiAggiornamento& dati, const Opzioni& o) {
    const fs::path cartella = cartella_archivi();
    // The scratch folder lies inside the archives folder because a rename works only within one
    // file system. Its destructor removes it on every way out, unless auto-remove is switched off
    // below.
    QTemporaryDir lavoro(QString::fromStdString((cartella / ".aggiornamento-XXXXXX").string()));
    if (!lavoro.isValid()) throw ErroreAggiornamento(da_tradurre("Impossibile preparare l'aggiornamento degli archivi."), lavoro.errorString());
    const fs::path scratch(QFile::encodeName(lavoro.path()).toStdString());
    const int totale = static_cast<int>(dati.blocchi.size());
    // A package that cannot be applied is not kept either.
    struct ScartaPacchetto {
        fs::path cartella;
        bool attivo = true;
        // Runs on each throw while `attivo` holds. The error code keeps a failed removal from
        // throwing out of a destructor during unwinding.
        ~ScartaPacchetto() {
            std::error_code ec;
            if (attivo) {
                fs::remove(in(cartella, nome_dati), ec);
                fs::remove(in(cartella, nome_pacchetto), ec);
            }
        }
    } scarta{cartella};
    for (int i = 0; i < totale; ++i) {
        const BloccoArchivio& b = dati.blocchi[i];
        const auto tipo = tipo_archivio(b.file);
        // The kind is told from the file name alone, before any path is built from it.
        if (!tipo) blocco_fallito(b.file, QStringLiteral("not an archive's name"));
        const fs::path originale = in(cartella, b.file), copia = in(scratch, b.file);
        try {
            std::error_code ec;
            if (fs::exists(originale, ec)) {
                {
                    auto db = db::Database::open(originale, true);
                    // VACUUM INTO writes one consistent file, with what is still in a write-ahead
                    // log included, which a plain file copy could miss.
                    db.exec("VACUUM INTO ?", {QString::fromStdString(copia.string())});
                }
                fs::permissions(copia, fs::status(originale).permissions(), ec);  // the copy takes its place
            } else {
                // The reference only picks the function; it may be empty, so it is tested before
                // the call.
                const Creatore& crea = *tipo == TipoArchivio::Campionato ? o.creatori.campionato
                                       : *tipo == TipoArchivio::Coppa    ? o.creatori.coppa
                                                                         : o.creatori.gran_premio;
                if (!crea) throw QStringLiteral("new cup archives cannot be made by this version");
                // The new archive is made in the scratch folder under its final name, which is
                // where `copia` points, and riempi then fills it like a copied one.
                crea(scratch, b.file, b.serie, b.stagione, b.squadre);
            }
            riempi(copia, *tipo, b, o, i);
        } catch (const QString& perche) {
            // A QString is no std::exception, so the reasons thrown by riempi and valore_campo
            // need this handler of their own.
            blocco_fallito(b.file, perche);
        } catch (const std::exception& e) {
            blocco_fallito(b.file, QString::fromUtf8(e.what()));
        }
        if (o.avanzamento) o.avanzamento(i + 1, totale);
    }

    EsitoAggiornamento esito{dati.data, dati.messaggio, {}, {}};
    // Every copy is whole and committed: the replacements go through a journal, so that a run cut
    // among them is finished at the next start (riprendi_aggiornamento). lstupd goes last.
    const QString nome_lavoro = QFile::decodeName(scratch.filename().string().c_str()) + u'/';
    // Each entry pairs a path relative to the archives folder with its final name:
    // ".aggiornamento-Ab12Cd/x" and "x". The entries follow the order of the blocks, which the
    // counts below rely on.
    QList<Sostituzione> sostituzioni;
    for (const auto& b : dati.blocchi) sostituzioni.append({nome_lavoro + b.file, b.file});
    const QString lstupd = QString::fromLatin1(nome_lstupd);
    // Failing to write the date file does not stop the update: the archives are still replaced,
    // the stored date stays as it was, and the file's name is returned as a warning.
    if (file::scrivi_sicuro(in(scratch, lstupd), seq::toCp1252(dati.data + QStringLiteral("\r\n"))))
        sostituzioni.append({nome_lavoro + lstupd, lstupd});
    else
        esito.avvisi << lstupd;
    // The count says how many leading entries are in place. A negative one ends the run while
    // `scarta` is still active, so the package is dropped too.
    const int fatte = sostituisci(cartella, sostituzioni, o.dopo_rinomina);
    if (fatte < 0)
        throw ErroreAggiornamento(da_tradurre("Impossibile sostituire l'archivio"), QString::fromLatin1(nome_registro));
    // From here on the replacement has begun, so a later throw must not discard the package.
    scarta.attivo = false;
    // The count may include lstupd, which is no archive: with 3 blocks, 4 done entries list 3
    // names and 2 done entries list 2.
    for (int i = 0; i < std::min(fatte, totale); ++i) esito.archivi << dati.blocchi[i].file;
    if (fatte < int(sostituzioni.size())) {
        // The journal and the copies not yet in place stay: the next start finishes the update.
        lavoro.setAutoRemove(false);
        // Entries are replaced in order, so `fatte` is also the index of the first archive not in
        // place: with 2 of 3 done, blocchi[2] is named first, then the two that were replaced.
        // When only lstupd is left, this is a warning and not an error.
        if (fatte < totale)
            throw AggiornamentoParziale(da_tradurre("Impossibile sostituire l'archivio"),
                                        dati.blocchi[fatte].file + QStringLiteral("; ") + esito.archivi.join(QStringLiteral(", ")));
        esito.avvisi << lstupd;
    }
    if (totale > 0) {
        // Done after the swap, so that the lists are made with the new archives in place; their
        // errors come back as warnings, since the archives are already replaced.
        const auto liste = archivi::crea_liste();
        const auto ordinate = archivi::ordina_liste();
        esito.avvisi << liste.errori << ordinate.errori;
    }
    std::error_code ec;
    fs::remove(in(cartella, nome_dati), ec);
    fs::remove(in(cartella, nome_pacchetto), ec);
    return esito;
}

namespace {

// The size is checked first, so an oversized package is turned away before its signature is
// computed. A signature is demanded only when the key is not blank.
void controlla_firma(const QByteArray& pacchetto, const std::optional<QByteArray>& firma, const QString& chiave) {
    if (pacchetto.size() > massimo_pacchetto)
        throw ErroreAggiornamento(da_tradurre("Il pacchetto di aggiornamento è troppo grande."));
    if (!chiave.trimmed().isEmpty()) {
        if (!firma) throw ErroreAggiornamento(da_tradurre("Il pacchetto di aggiornamento non è firmato."));
        if (!firma_valida(pacchetto, *firma, chiave))
            throw ErroreAggiornamento(da_tradurre("La firma del pacchetto di aggiornamento non è valida."));
    }
}

// The fields of the table an existing archive's update fills (with the date columns it adds);
// nullopt for an archive not there or not readable, which the apply step judges.
std::optional<int> colonne_destinazione(const fs::path& cartella, const QString& nome) {
    const auto tipo = tipo_archivio(nome);
    std::error_code ec;
    // An archive that does not exist yet has no column count to compare with, so the answer is
    // "unknown" and not zero.
    if (!tipo || !fs::exists(in(cartella, nome), ec)) return std::nullopt;
    try {
        auto db = db::Database::open(in(cartella, nome), true);
        const QString tabella = tabella_dati(*tipo);
        if (!db.hasTable(tabella)) return std::nullopt;
        // Counts the table as riempi will find it after adding dates: 20 fields and 10 missing
        // date columns give 30. Leaving the dates out would make a first update with dates look
        // too wide.
        return int(db.fieldNames(tabella).size()) + date_mancanti(db, *tipo);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

// Reads the summary only and writes nothing to disk, under the same size and signature checks as
// ricevi_pacchetto.
DatiAggiornamento sommario_pacchetto(const QByteArray& pacchetto, const std::optional<QByteArray>& firma,
                                     const QString& chiave) {
    controlla_firma(pacchetto, firma, chiave);
    LettorePacchetto lettore(pacchetto);
    return leggi_sommario(lettore);
}

DatiAggiornamento ricevi_pacchetto(const QByteArray& pacchetto, const std::optional<QByteArray>& firma,
                                   const QString& chiave) {
    // Comes before anything is parsed or written, so a refused package leaves no file behind.
    controlla_firma(pacchetto, firma, chiave);
    const fs::path cartella = cartella_archivi();
    const fs::path download = in(cartella, nome_download), zlb = in(cartella, nome_pacchetto), dat = in(cartella, nome_dati);
    // The data goes to a file beside tmp100.dat as it is inflated, so that it is never held
    // twice; that file goes unless the data is accepted.
    file::FileNuovo copia(dat);
    Lettura lettura;
    // leggi_dati calls back into this function twice over: here for the width of the archive a
    // block is meant for, and below with each piece of inflated data to be written out.
    lettura.colonne = [&cartella](const QString& nome) { return colonne_destinazione(cartella, nome); };
    lettura.copia = [&copia](const QByteArray& pezzo) { copia.scrivi(pezzo); };
    DatiAggiornamento dati;
    {
        LettorePacchetto lettore(pacchetto);
        dati = leggi_dati(lettore, lettura);
    }

    std::error_code ec;
    fs::remove(download, ec);
    // The order counts: the package is written under its download name, renamed to its final one,
    // and only then does the data file take its place. The first step that fails skips those after
    // it.
    if (!file::scrivi_sicuro(download, pacchetto) || !file::rinomina_sicura(download, zlb) || !copia.concludi()) {
        fs::remove(download, ec);
        throw ErroreAggiornamento(da_tradurre("Impossibile salvare il pacchetto di aggiornamento."));
    }
    return dati;
}

QDate data_ultimo_aggiornamento() {
    const file::FileLetto letto = file::leggi_limitato(programma::stato().percorso_archivi + QString::fromLatin1(nome_lstupd), limite_lstupd);
    // A file over the limit is accepted as well, because only its first line is used.
    if (letto.esito != file::EsitoLettura::letto && letto.esito != file::EsitoLettura::troppo_grande) return data_mai_aggiornato;
    QString riga = seq::fromCp1252(letto.dati.left(letto.dati.indexOf('\n'))).trimmed();
    // A lone quote both starts and ends the line, hence the size test; otherwise one pair is taken
    // off, and a line without quotes is read as it is.
    if (riga.startsWith(u'"') && riga.endsWith(u'"') && riga.size() >= 2) riga = riga.mid(1, riga.size() - 2);
    const QDate d = leggi_data(riga);
    return d.isValid() ? d : data_mai_aggiornato;
}

bool aggiornamento_disponibile(const DatiAggiornamento& dati) {
    // Only a strictly later day counts: the same day gives 0 and is not offered, the next day
    // gives 1 and is. A package without a valid date is never offered.
    const QDate d = dati.giorno();
    return d.isValid() && data_ultimo_aggiornamento().daysTo(d) > 0;
}

BloccoArchivio blocco_da_archivio(const fs::path& cartella, const QString& nome) {
    const auto tipo = tipo_archivio(nome);
    if (!tipo) throw ErroreAggiornamento(da_tradurre("Impossibile leggere l'archivio"), nome);
    BloccoArchivio b;
    b.file = nome;
    try {
        auto db = db::Database::open(in(cartella, nome), true);
        const QString tabella = tabella_dati(*tipo);
        const QStringList campi = db.fieldNames(tabella);
        b.campi = static_cast<int>(campi.size());
        const auto desc = db.select(R"(SELECT "serie", "stagione", "squadre" FROM "desc" ORDER BY rowid LIMIT 1)");
        // Without a row in "desc" the series, season and teams stay empty, and the block is still
        // returned.
        if (!desc.isEmpty()) {
            b.serie = desc[0][0].toString();
            b.stagione = desc[0][1].toString();
            b.squadre = desc[0][2].toString();
        }
        // Sorted by ID because riempi numbers rows by position: IDs 2, 5 and 9 come back as 1, 2
        // and 3, in the same order.
        const auto righe = db.select(QStringLiteral("SELECT * FROM %1 ORDER BY \"ID\"").arg(db::Database::quote(tabella)));
        int n = 0;
        for (const auto& riga : righe) {
            // The running number comes before the ID column, which gives the one-piece offset
            // riempi reads with: a first row with ID 7 starts "1", "7".
            QStringList pezzi{QString::number(++n)};
            for (int j = 0; j < riga.size(); ++j) {
                const QVariant& v = riga[j];
                QString p;
                const Genere g = genere_campo(*tipo, j, campi[j]);
                // A null becomes an empty piece, which valore_campo turns back into an unset
                // field, or into 0 for a Boolean.
                if (!v.isValid() || v.isNull()) p.clear();
                else if (g == Genere::Data) p = fmt::date(fmt::fromIso(v.toString().left(10)));
                else if (g == Genere::Booleano) p = v.toLongLong() ? QStringLiteral("Vero") : QStringLiteral("Falso");
                else p = v.toString();
                // Pieces are separated by commas and rows by line ends, so a value holding either
                // would shift what follows it; the whole archive is refused.
                if (p.contains(u',') || p.contains(u'\n') || p.contains(u'\r'))
                    throw ErroreAggiornamento(da_tradurre("Impossibile leggere l'archivio"),
                                              nome + QStringLiteral(": a value holds a comma or a line end"));
                pezzi << p;
            }
            b.righe.aggiungi(pezzi);
        }
    } catch (const db::Error& e) {
        throw ErroreAggiornamento(da_tradurre("Impossibile leggere l'archivio"), nome + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
    return b;
}

} // namespace vm::aggiornamento
