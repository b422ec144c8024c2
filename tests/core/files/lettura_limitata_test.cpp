// Files of the program folder read whole within a bound of their own: a regular file only (a FIFO,
// a device or a folder given up at once, never waited on), the bound applied while reading; and
// every reader of the folder goes through it, so a FIFO or /dev/zero in a file's place costs
// nothing and a file the program adds to is not written over.
#include "core/analysis/elenco_coppe.h"
#include "core/archives/importazione/nomi.h"
#include "core/archives/importazione/tabella_club.h"
#include "core/archives/liste.h"
#include "core/betting/scommessa_salvata.h"
#include "core/betting/sistema_calcio.h"
#include "core/companion/bookmaker.h"
#include "core/companion/fusione.h"
#include "core/development/file_sviluppo.h"
#include "core/files/blocco_file.h"
#include "core/files/lettura_limitata.h"
#include "core/grandprix/sviluppo_gp_salvato.h"
#include "core/programma/stagioni_consegnate.h"
#include "core/programma/impostazioni.h"
#include "core/programma/stato.h"
#include "core/shell/avvio.h"
#include "core/translation/lingua.h"
#include "core/update/aggiornamento.h"
#include "core/update/fonti.h"
#include "core/update/ripresa.h"
#include "support/figlio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using vm::file::EsitoLettura;

namespace {

fs::path percorso(const QString& p) { return fs::path(QFile::encodeName(p).toStdString()); }

bool scrivi(const QString& file, const QByteArray& dati) {
    QFile f(file);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(dati) == dati.size();
}

bool e_fifo(const QString& file) {
    struct stat st {};
    return ::lstat(QFile::encodeName(file).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Whether `prova` returns true in a child process that ends by itself within ten seconds: a
// reader that waited on a FIFO would never end.
bool subito(const std::function<bool()>& prova) {
    Figlio figlio([&](int) { return prova() ? '1' : '0'; }, 1);
    for (int i = 0; i < 1000 && figlio.in_corso(); ++i) ::usleep(10000);
    return figlio.esiti() == "1";
}

TEST(LetturaLimitata, ARegularFileIsReadWithinItsBoundAndNothingElseIsWaitedOn) {
    QTemporaryDir dir;
    const QString file = dir.filePath("f.txt");
    ASSERT_TRUE(scrivi(file, "0123456789"));
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath("zero");
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    struct Caso {
        QString file;
        qint64 limite;
        EsitoLettura esito;
        QByteArray dati;
    };
    const Caso casi[] = {
        {file, 10, EsitoLettura::letto, "0123456789"},
        {file, 9, EsitoLettura::troppo_grande, "012345678"},
        {dir.filePath("manca"), 10, EsitoLettura::assente, {}},
        {dir.path(), 10, EsitoLettura::non_ordinario, {}},
        {fifo, 10, EsitoLettura::non_ordinario, {}},
        {zero, 10, EsitoLettura::non_ordinario, {}},
        // A file that says it is empty and holds more: the bound counts what is read.
        {"/proc/self/status", 100, EsitoLettura::troppo_grande, {}},
    };
    for (const Caso& c : casi) {
        const bool ok = subito([&] {
            const vm::file::FileLetto l = vm::file::leggi_limitato(c.file, c.limite);
            return l.esito == c.esito && (c.dati.isEmpty() ? l.dati.size() == (c.esito == EsitoLettura::troppo_grande ? c.limite : 0)
                                                           : l.dati == c.dati);
        });
        EXPECT_TRUE(ok) << c.file.toStdString() << " within " << c.limite;
    }
    const auto perche = [](EsitoLettura esito, qint64 limite) {
        vm::file::FileLetto l;
        l.esito = esito;
        return vm::file::perche_non_letto(l, limite);
    };
    EXPECT_EQ(perche(EsitoLettura::troppo_grande, 1024 * 1024), "Il file supera il limite di 1 MiB");
    EXPECT_EQ(perche(EsitoLettura::troppo_grande, 64 * 1024), "Il file supera il limite di 64 KiB");
    EXPECT_TRUE(perche(EsitoLettura::non_ordinario, 1).contains("FIFO"));
    EXPECT_TRUE(perche(EsitoLettura::letto, 1).isEmpty());
    EXPECT_EQ(perche(EsitoLettura::assente, 1), "File mancante");
}

// A file the program may not read is said with the system's own reason in the program's language
// ("Permesso negato", whatever the process's locale), never as "Impossibile leggere il file: <file>:
// Impossibile leggere il file".
// Read by a child of the test that is no longer root (root reads any file), or by the test itself
// when it is not root.
TEST(LetturaLimitata, AFileWithoutReadPermissionIsSaidWithTheSystemsReason) {
    QTemporaryDir dir;
    const QString file = dir.filePath("nomi_club.tsv");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("it\tInter\n") > 0);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0), 0);
    const QString atteso = "Impossibile leggere il file: " + file + ": Permesso negato";
    const auto leggi = [&] {
        const vm::file::FileLetto l = vm::file::leggi_limitato(file, 1024);
        return l.esito == EsitoLettura::illeggibile && l.errore_sistema == EACCES &&
               vm::file::file_non_letto(file, l, 1024) == atteso;
    };
    if (::geteuid() != 0) {
        EXPECT_TRUE(leggi());
        return;
    }
    Figlio figlio([&](int) -> char {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) return 's';
        return leggi() ? 'y' : 'n';
    }, 1);
    const QByteArray esito = figlio.esiti();
    if (esito == "s") GTEST_SKIP() << "the test cannot give up root";
    EXPECT_EQ(esito, "y") << atteso.toStdString();
}

TEST(LetturaLimitata, EveryReaderOfTheProgramFolderGivesUpAFifoAtOnceAndWritesNothingOverIt) {
    QTemporaryDir dir;
    const QString cartella = dir.path() + '/';
    vm::programma::imposta_cartelle(cartella);
    ASSERT_TRUE(QDir().mkpath(dir.filePath("archivi")));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("sistemi")));
    const fs::path radice = percorso(dir.path());
    struct Lettore {
        const char* file;  // relative to the program folder, made a FIFO
        std::function<bool()> rifiuta;
        bool resta = true;  // the FIFO is still there afterwards
    };
    const Lettore lettori[] = {
        {"fonti.txt", [&] {
             const vm::aggiornamento::ElencoFonti e = vm::aggiornamento::leggi_file_fonti(cartella);
             return !e.ok() && e.errori.value(0).contains("FIFO");
         }},
        {"fonti.txt", [&] { return !vm::aggiornamento::aggiungi_fonte(cartella, {"https://127.0.0.1/x.json"}).isEmpty(); }},
        {"fonti_validatori.tsv", [&] { return vm::aggiornamento::leggi_validatori(cartella).isEmpty(); }},
        {"nomi_importati.txt", [&] { return !vm::archivi::ricorda_nomi_importati(radice, {{"Inter", "Internazionale"}}); }},
        {"nomi_club_utente.tsv",
         [&] { return !vm::archivi::ricorda_nella_tabella_utente(radice, "it", {{"Inter", "Fc Internazionale Milano"}}); }},
        {"stagioni_consegnate.txt", [&] {
             const auto r = vm::programma::leggi_registro(cartella);
             return r.presente && !r.integro;
         }},
        // A journal that does not read is dropped, as a damaged one is.
        {"archivi/aggiornamento.registro", [&] { return vm::aggiornamento::riprendi_aggiornamento(radice / "archivi").completate.isEmpty(); },
         false},
        {"archivi/lstupd", [&] { return vm::aggiornamento::data_ultimo_aggiornamento() == vm::aggiornamento::data_mai_aggiornato; }},
        {"lang", [&] { return !vm::lingua::leggi_file_lingua(radice / "lang"); }},
        {"archivi/list.dat", [&] { return !vm::archivi::leggi_file_lista(radice / "archivi/list.dat", 5).integro(); }},
        {"archivi/templist.dat", [&] {
             try {
                 vm::analisi::leggi_templist(radice / "archivi/templist.dat", {});
                 return false;
             } catch (const vm::seq::DamagedFile&) {
                 return true;
             }
         }},
        {"archivi/cancel.dat", [&] { return !vm::analisi::aggiungi_cancel(radice / "archivi/cancel.dat", "01/01/2025", "A", "B"); }},
        {"sistemi/xscp.dat", [&] {
             try {
                 vm::sviluppo::carica_file_sviluppo(radice / "sistemi/xscp.dat");
                 return false;
             } catch (const vm::seq::DamagedFile&) {
                 return true;
             }
         }},
        {"sistemi/xscf.dat", [&] {
             try {
                 vm::gp::carica_sviluppo_gp(radice / "sistemi/xscf.dat");
                 return false;
             } catch (const vm::seq::DamagedFile&) {
                 return true;
             }
         }},
        {"sistemi/x.sis", [&] {
             try {
                 vm::scommessa::carica_sistema_calcio(radice / "sistemi/x.sis");
                 return false;
             } catch (const vm::seq::DamagedFile&) {
                 return true;
             }
         }},
        {"sistemi/y.dat", [&] { return !vm::scommessa::copia_file(radice / "sistemi/y.dat", radice / "sistemi/z.dat"); }},
        {"sistemi/g.qorv", [&] { return vm::compagno::partite_del_gruppo(cartella + "sistemi/", "g") == -1; }},
        {"qorv.dat", [&] { return !vm::compagno::carica_elenco(cartella).avviso.isEmpty(); }},
        {"velmar.ini", [&] {
             return vm::programma::impostazione("indirizzi/principale", "nessuna") == "nessuna" &&
                    vm::programma::impostazioni_illeggibili().contains("velmar.ini: Non è un file ordinario");
         }},
        {"velmar_utente.ini", [&] {
             return vm::programma::preferenza("stampa/cartella_pdf", "nessuna") == "nessuna" &&
                    !vm::programma::salva_preferenza("stampa/cartella_pdf", "/tmp");
         }},
        // A lock file that is no lock is taken over at once, and released with the lock.
        {"velmar_eng.lock", [&] { return vm::shell::blocca_cartella_programma(cartella) != nullptr; }, false},
        {"velmar_fonti.lock", [&] { return vm::shell::blocca_cartella_per_le_fonti(cartella, std::chrono::milliseconds(0)).programma != nullptr; },
         false},
    };
    for (const Lettore& l : lettori) {
        const QString file = dir.filePath(QString::fromLatin1(l.file));
        ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0) << l.file;
        EXPECT_TRUE(subito(l.rifiuta)) << l.file;
        if (l.resta) {
            EXPECT_TRUE(e_fifo(file)) << l.file << " was written over";
        }
        QFile::remove(file);
    }
}

// The locks of the folder as the program, --importa and the timed run take them: whatever is in
// a lock file's place (a FIFO, /dev/zero, a file larger than any lock) is inspected before the
// toolkit's lock reads it, and taken over at once; a folder there, which cannot be taken over,
// refuses the lock without waiting.
TEST(LetturaLimitata, ALockFileThatIsNoLockIsTakenOverAtOnceAndNeverWaitedOn) {
    QTemporaryDir dir;
    const QString cartella = dir.path() + '/';
    struct Messo {
        const char* nome;
        std::function<bool(const QString&)> metti;
        bool preso;
    };
    const Messo messi[] = {
        {"FIFO", [](const QString& f) { return ::mkfifo(QFile::encodeName(f).constData(), 0600) == 0; }, true},
        {"/dev/zero", [](const QString& f) { return QFile::link("/dev/zero", f); }, true},
        {"too large", [](const QString& f) { return scrivi(f, QByteArray(vm::file::limite_file_blocco + 1, '1')); }, true},
        {"folder", [](const QString& f) { return QDir().mkdir(f); }, false},
    };
    const std::pair<const char*, std::function<bool()>> blocchi[] = {
        {"velmar_eng.lock", [&] { return vm::shell::blocca_cartella_programma(cartella) != nullptr; }},
        {"velmar_fonti.lock",
         [&] { return vm::shell::blocca_cartella_per_le_fonti(cartella, std::chrono::milliseconds(300)).programma != nullptr; }},
        {"cancel.dat.lock", [&] {
             return vm::file::modifica_bloccata(percorso(cartella + "cancel.dat"), [] { return true; }, std::chrono::milliseconds(300));
         }},
    };
    for (const auto& [blocco, prendi] : blocchi) {
        for (const Messo& m : messi) {
            const QString file = cartella + QString::fromLatin1(blocco);
            ASSERT_TRUE(m.metti(file)) << blocco << ", " << m.nome;
            EXPECT_TRUE(subito([&] { return prendi() == m.preso; })) << blocco << ", " << m.nome;
            // A lock taken is released whole; what cannot be taken over is left as it was.
            EXPECT_EQ(QFileInfo::exists(file), !m.preso) << blocco << ", " << m.nome;
            QFile::remove(file);
            QDir().rmdir(file);
        }
    }
}

} // namespace
