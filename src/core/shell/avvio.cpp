#include "core/shell/avvio.h"
#include "core/db/database.h"
#include "core/files/blocco_file.h"
#include "core/files/file_sicuri.h"
#include "core/files/lettura_limitata.h"
#include "core/archives/liste.h"
#include "core/archives/recupero.h"
#include "core/programma/cartelle.h"
#include "core/programma/stagioni_consegnate.h"
#include "core/programma/stato.h"
#include "core/text/formats.h"
#include "core/text/seqtext.h"
#include "core/update/aggiornamento.h"
#include "core/update/ripresa.h"
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>

#include <functional>

#include <unistd.h>

#include <cerrno>

namespace fs = std::filesystem;

namespace vm::shell {
namespace {

fs::path cartella(const QString& s) { return fs::path(s.toStdString()); }

// The first value of a line as the sequential-text reader gives it: a quoted text without its
// quotes, otherwise everything up to the first comma.
QString primoValore(const QString& linea) {
    const QString t = linea.trimmed();
    if (t.startsWith(u'"')) {
        const qsizetype fine = t.indexOf(u'"', 1);
        return fine < 0 ? t.mid(1) : t.mid(1, fine - 1);
    }
    return t.section(u',', 0, 0).trimmed();
}

} // namespace

QStringList EsitoAvvio::da_segnalare() const {
    QStringList nomi = non_recuperati;
    for (const QString& n : saltati)
        if (!nomi.contains(n)) nomi << n;
    return nomi;
}

EsitoAvvio avvio_archivi(std::chrono::milliseconds limite, ScritturaListe scrittura) {
    programma::imposta_cartelle(programma::stato().cartella_programma);
    const fs::path archivi = cartella(programma::stato().percorso_archivi);
    spazza_salvataggi_interrotti();
    EsitoAvvio esito;
    // An update cut among its replacements is finished first: the archives are then all of one
    // package before anything reads them.
    aggiornamento::riprendi_aggiornamento(archivi);
    esito.non_recuperati = archivi::recupera_archivi(archivi).non_recuperati;
    esito.consegnate = programma::prendi_da_dire(programma::stato().cartella_programma);
    // The work database of the last session; at start nothing else can be using it.
    std::error_code ec;
    fs::remove(archivi / "tmp.mdb", ec);
    fs::remove(archivi / "tmp.mdb-journal", ec);
    archivi::ListeNuove liste = archivi::prepara_liste(limite);
    esito.saltati = liste.esito.saltati;
    esito.errori = liste.esito.errori;
    if (liste.da_scrivere.isEmpty()) return esito;
    if (scrittura == ScritturaListe::subito) {
        esito.errori << archivi::scrivi_liste(liste.da_scrivere);
        return esito;
    }
    esito.liste_in_scrittura = archivi::accoda_liste(std::move(liste.da_scrivere));
    return esito;
}

namespace {

// The machine the lock file names when it is not this one; empty otherwise (or when it does not
// read: QLockFile's lines are the pid, the program and the machine).
QString computer_altrui(const QString& file_blocco) {
    const file::FileLetto letto = file::leggi_limitato(file_blocco, 4096);
    if (!letto.ok()) return {};
    const QString computer = QString::fromUtf8(letto.dati.split('\n').value(2)).trimmed();
    return computer == QSysInfo::machineHostName() ? QString() : computer;
}

// Why `blocco` was not taken: held by another (a program of another machine, or `tenuta` says by
// whom), or its file could not be written, and then why, judged at once.
CartellaBloccata perche_non_preso(const QLockFile& blocco, const QString& cartella, const std::function<CartellaBloccata()>& tenuta) {
    if (!file::utente_del_blocco(blocco.fileName()).isEmpty()) return CartellaBloccata::altro_utente;
    // Not asked of the toolkit at all (NoError): a lock that was not to be touched, gone since.
    if (blocco.error() == QLockFile::LockFailedError || blocco.error() == QLockFile::NoError)
        return computer_altrui(blocco.fileName()).isEmpty() ? tenuta() : CartellaBloccata::altro_computer;
    return file::disco_esaurito(file::errore_di_scrittura(cartella)) ? CartellaBloccata::disco_pieno : CartellaBloccata::non_scrivibile;
}

// A lock file of the program folder; never stale by age while it is held: a program may run for
// days. A lock whose program has ended is still recognised and taken over, and so is one a kill
// left unwritten. Null when not taken, with the reason in `perche`.
std::unique_ptr<QLockFile> blocca(const QString& cartella, const char* nome, std::chrono::milliseconds attesa,
                                  CartellaBloccata* perche, const std::function<CartellaBloccata()>& tenuta) {
    auto blocco = std::make_unique<QLockFile>(QDir(cartella).filePath(QLatin1String(nome)));
    blocco->setStaleLockTime(0);
    if (file::prendi_blocco(*blocco, attesa)) return blocco;
    if (perche) *perche = perche_non_preso(*blocco, cartella, tenuta);
    return nullptr;
}

std::unique_ptr<QLockFile> blocca_programma(const QString& cartella, CartellaBloccata* perche,
                                            const std::function<CartellaBloccata()>& tenuta) {
    return blocca(cartella, nome_blocco_programma, std::chrono::milliseconds(0), perche, tenuta);
}

} // namespace

std::unique_ptr<QLockFile> blocca_cartella_programma(const QString& cartellaProgramma, CartellaBloccata* perche) {
    // Held: by a run of the sources when it holds its own lock too (taken for a moment, it was free).
    return blocca_programma(cartellaProgramma, perche, [&] {
        QLockFile fonti(QDir(cartellaProgramma).filePath(QLatin1String(nome_blocco_fonti)));
        fonti.setStaleLockTime(0);
        return !fonti.tryLock(0) && fonti.error() == QLockFile::LockFailedError ? CartellaBloccata::corsa_delle_fonti
                                                                                : CartellaBloccata::altro_programma;
    });
}

std::unique_ptr<QLockFile> blocca_cartella_compagno(const QString& cartellaProgramma, CartellaBloccata* perche) {
    return blocca(cartellaProgramma, nome_blocco_compagno, std::chrono::milliseconds(0), perche,
                  [] { return CartellaBloccata::altro_programma; });
}

std::optional<BloccoAltrui> blocco_altrui(const QString& cartellaProgramma) {
    for (const char* nome : {nome_blocco_programma, nome_blocco_fonti, nome_blocco_compagno}) {
        const QString file = QDir(cartellaProgramma).filePath(QLatin1String(nome));
        if (const QString computer = computer_altrui(file); !computer.isEmpty()) return BloccoAltrui{computer, file};
    }
    return std::nullopt;
}

std::optional<BloccoDiUtente> blocco_di_altro_utente(const QString& cartellaProgramma) {
    for (const char* nome : {nome_blocco_programma, nome_blocco_fonti, nome_blocco_compagno}) {
        const QString file = QDir(cartellaProgramma).filePath(QLatin1String(nome));
        if (const QString utente = file::utente_del_blocco(file); !utente.isEmpty()) return BloccoDiUtente{utente, file};
    }
    return std::nullopt;
}

BloccoFonti blocca_cartella_per_le_fonti(const QString& cartellaProgramma, std::chrono::milliseconds attesa) {
    BloccoFonti b;
    b.fonti = blocca(cartellaProgramma, nome_blocco_fonti, attesa, &b.perche, [] { return CartellaBloccata::corsa_delle_fonti; });
    // With the run's own lock held, the folder's is held by a velmar_eng alone.
    if (b.fonti) b.programma = blocca_programma(cartellaProgramma, &b.perche, [] { return CartellaBloccata::altro_programma; });
    if (!b.programma) b.fonti.reset();
    return b;
}

QStringList spazza_salvataggi_interrotti() {
    const auto& s = programma::stato();
    QStringList tolti;
    for (const QString& c : {s.cartella_programma, s.percorso_archivi, s.percorso_sistemi})
        if (!c.isEmpty()) tolti << file::spazza_nuovi_abbandonati(cartella(c));
    return tolti;
}

void ripresa_compagno(const QString& cartellaProgramma, bool archivi_aggiunti) {
    programma::imposta_cartelle(cartellaProgramma);
    ripresa_compagno_nelle_cartelle(archivi_aggiunti);
}

void ripresa_compagno_nelle_cartelle(bool archivi_aggiunti) {
    // Only while the main program is not running: a journal of a running one is its live update,
    // and it swept the saves of ended processes at its start.
    const auto blocco = blocca_cartella_programma(programma::stato().cartella_programma);
    if (!blocco) return;
    spazza_salvataggi_interrotti();
    const fs::path archivi = cartella(programma::stato().percorso_archivi);
    const bool aggiornati = !aggiornamento::riprendi_aggiornamento(archivi).completate.isEmpty();
    if (aggiornati || archivi_aggiunti) {
        archivi::crea_liste();
        archivi::ordina_liste();
    }
}

void prepara_cartella_sistemi() {
    programma::crea_cartelle_programma();
    std::error_code ec;
    fs::remove(cartella(programma::stato().percorso_sistemi) / "nus.dat", ec);
}

bool ripara_ca0261(const fs::path& cartellaArchivi) {
    const fs::path file = cartellaArchivi / "ca0261.mdb";
    std::error_code ec;
    if (!fs::exists(file, ec)) return false;
    try {
        auto db = db::Database::open(file);
        if (!db.hasTable("calendario") || db.fieldNames("calendario").size() != 32) return false;
        db::Transaction t(db);
        for (int n = 32; n <= 37; ++n) db.addField("calendario", {QStringLiteral("c%1").arg(n)});
        t.commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<QString> data_ultimo_aggiornamento() {
    const file::FileLetto letto = file::leggi_limitato(programma::stato().cartella_programma + QStringLiteral("archivi/lstupd"),
                                                       aggiornamento::limite_lstupd);
    if (letto.esito == file::EsitoLettura::assente) return std::nullopt;
    if (letto.esito != file::EsitoLettura::letto && letto.esito != file::EsitoLettura::troppo_grande) return QString();
    const qsizetype fine = letto.dati.indexOf('\n');
    const QString valore = primoValore(seq::fromCp1252(fine < 0 ? letto.dati : letto.dati.left(fine + 1)));
    QDate d = fmt::parseDate(valore);
    if (!d.isValid()) d = fmt::fromIso(valore);
    return d.isValid() ? fmt::date(d) : valore;
}

bool notifica_aggiornamenti_attiva() {
    return !QFile::exists(programma::stato().cartella_programma + QStringLiteral("nomess"));
}

bool imposta_notifica_aggiornamenti(bool attiva) {
    const QString marcatore = programma::stato().cartella_programma + QStringLiteral("nomess");
    if (attiva) return !QFile::exists(marcatore) || QFile::remove(marcatore);
    QFile f(marcatore);
    return f.exists() || f.open(QIODevice::WriteOnly);
}

} // namespace vm::shell
