// The sources of results as a user meets them, against a server of the test on the loopback:
// Archivi > "Fonti dei Risultati..." (a source added, tried, removed), Archivi > "Aggiorna
// Risultati" (the first run imports through the import's preview, the second is answered
// unchanged, a changed file completes the archive; a source that fails is named, a bad one stops
// the run) and the hourly check's notice of new results.
#include "core/archives/championship/sessione.h"
#include "core/archives/importazione/importazione.h"
#include "core/archives/importazione/tabella_club.h"
#include "core/update/fonti.h"
#include "strada.h"
#include "support/lega_due_nomi.h"
#include "support/server_http.h"
#include "support/ui/guardia_banda.h"
#include "support/ui/tasti_accesso.h"
#include "ui/archives/importazione/frmimporta.h"
#include "ui/common/tasti_finestra.h"
#include "ui/shell/finestre.h"
#include "ui/update/aggiorna_risultati.h"
#include "ui/update/aggiornamento_online.h"
#include "ui/update/frmfonti.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include <filesystem>

namespace finestre = vm::ui::shell::finestre;
namespace fs = std::filesystem;
using vm::ui::aggiornamento::frmfonti;
using vm::ui::archivi::frmimporta;

namespace {

// Six teams; match day 2 not played yet.
const QByteArray serie_a_json = R"({"name": "Italian Serie A 2024/25", "matches": [
 {"round": "Matchday 1", "date": "2024-08-17", "team1": "AC Milan", "team2": "Hellas Verona FC", "score": {"ht": [1, 0], "ft": [2, 1]}},
 {"round": "Matchday 1", "date": "2024-08-17", "team1": "Como 1907", "team2": "SSC Napoli", "score": {"ft": [0, 0]}},
 {"round": "Matchday 1", "date": "2024-08-18", "team1": "Empoli FC", "team2": "Genoa CFC", "score": {"ht": [0, 1], "ft": [1, 3]}},
 {"round": "Matchday 2", "date": "2024-08-24", "team1": "Hellas Verona FC", "team2": "Como 1907"},
 {"round": "Matchday 2", "date": "2024-08-24", "team1": "SSC Napoli", "team2": "Empoli FC"},
 {"round": "Matchday 2", "date": "2024-08-25", "team1": "Genoa CFC", "team2": "AC Milan"}
]})";

// The files it holds by path, each with its ETag: a request naming the ETag is answered 304; a
// path it does not hold, 404; a file marked so, with its bytes but no answer (stalled).
class ServerFonti : public ServerHttp {
public:
    struct File {
        QByteArray corpo, etag;
        bool fermo = false;
    };
    QHash<QByteArray, File> file;
    int corpi = 0;  // answers that carried a body
    QList<QByteArray> condizionali;  // the paths asked with If-None-Match

private:
    void rispondi(QTcpSocket* s, const QByteArray& richiesta) override {
        const QByteArray percorso = richiesta.split(' ').value(1);
        if (richiesta.contains("If-None-Match:")) condizionali << percorso;
        const auto it = file.constFind(percorso);
        if (it == file.constEnd()) return invia(s, "404 Not Found", "<html>404</html>", "Content-Type: text/html\r\n");
        if (it->fermo) return;
        const QByteArray etag = "ETag: " + it->etag + "\r\n";
        if (richiesta.contains("If-None-Match: " + it->etag)) return invia(s, "304 Not Modified", {}, etag);
        ++corpi;
        invia(s, "200 OK", it->corpo, etag);
    }
};

class StradaFonti : public Strada {
protected:
    void SetUp() override {
        Strada::SetUp();
        vm::ui::aggiornamento::azzera_controllo();
        server.file.insert("/2024-25/it.1.json", {serie_a_json, "\"1\""});
    }
    void TearDown() override {
        for (vm::ui::IdFinestra id : {finestre::frmfonti::id, finestre::frmimporta::id}) vm::ui::Registry::instance().unload(id);
        Strada::TearDown();
    }
    vm::ui::shell::MDIForm1* entra_senza_archivi() {
        vm::ui::shell::MDIForm1* m = entra_nel_programma(dir, GetParam());
        if (!m || !utente::mostra(m)) return nullptr;
        m->Timer1->stop();  // the test ticks the check itself
        return m;
    }
    QString fonte(const char* percorso) const { return server.indirizzo() + QString::fromLatin1(percorso); }
    void scrivi_fonti(const QString& testo) {
        QFile f(file("fonti.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(testo.toUtf8());
    }
    bool esiste(const char* nome) const { return QFile::exists(file(QString::fromLatin1(nome))); }
    // Clicks the row of a grid where the screen shows it.
    static bool scegli_riga(QTableWidget* g, int riga) {
        QTableWidgetItem* i = g->item(riga, 0);
        return i && utente::clicca_in(g->viewport(), g->visualItemRect(i).center());
    }
    frmfonti* apri_fonti(vm::ui::shell::MDIForm1* m) {
        if (!voce_menu(m, "mnuarchivi", "mnufonti")) return nullptr;
        return finestra_visibile<frmfonti>(finestre::frmfonti::id);
    }
    // The away scores stored in the season's archive, final and half-time.
    int risultati_archiviati() const {
        vm::campionato::Sessione s;
        s.apri(dir.filePath("archivi").toStdString(), "ca0001.mdb");
        int giocate = 0;
        for (int g = 1; g <= s.giornate(); ++g) {
            const auto giornata = s.giornata(g);
            for (const QString& gol : giornata->golfuori) giocate += gol.isEmpty() ? 0 : 1;
        }
        return giocate;
    }

    ServerFonti server;
};

} // namespace

TEST_P(StradaFonti, TheListWindowAddsTriesAndRemovesSourcesKeepingBadLines) {
    vm::ui::shell::MDIForm1* m = entra_senza_archivi();
    ASSERT_NE(m, nullptr);
    scrivi_fonti(QStringLiteral("# mine\n%1 A 2024/2025\nftp://wrong.example/x.json\n").arg(fonte("/mancante.json")));
    frmfonti* w = apri_fonti(m);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), t("Fonti dei Risultati"));
    ASSERT_EQ(w->grdfonti->rowCount(), 1);
    EXPECT_EQ(w->grdfonti->item(0, 1)->text(), "A");
    EXPECT_TRUE(w->lblmessaggio->text().startsWith(vm::lingua::traduci("Righe di fonti.txt non lette, lasciate come sono:")));
    EXPECT_TRUE(w->lblmessaggio->text().contains(QStringLiteral(" 3: "))) << w->lblmessaggio->text().toStdString();

    // A source typed: its address, its series from the list, its season.
    ASSERT_TRUE(utente::clicca(w->txtindirizzo));
    ASSERT_TRUE(utente::scrivi(server.indirizzo() + QStringLiteral("/{stagione}/it.1.json")));
    ASSERT_TRUE(utente::scegli_voce(w->cmbserie, w->cmbserie->itemText(w->cmbserie->findData("A"))));
    ASSERT_TRUE(utente::clicca(w->txtstagione));
    ASSERT_TRUE(utente::scrivi(QStringLiteral("2024/2025")));
    // Enter in the address box adds it, as the button does.
    ASSERT_TRUE(utente::clicca(w->txtindirizzo));
    ASSERT_TRUE(utente::premi(Qt::Key_Return));
    ASSERT_EQ(w->grdfonti->rowCount(), 2);
    EXPECT_EQ(w->grdfonti->item(1, 0)->text(), server.indirizzo() + QStringLiteral("/{stagione}/it.1.json"));
    EXPECT_EQ(w->grdfonti->item(1, 2)->text(), "2024/2025");
    EXPECT_TRUE(w->txtindirizzo->text().isEmpty());
    const QByteArray scritto = leggi("fonti.txt");
    EXPECT_TRUE(scritto.startsWith("# mine\n")) << scritto.toStdString();
    EXPECT_TRUE(scritto.contains("ftp://wrong.example/x.json\n"));  // the bad line kept as it was
    EXPECT_TRUE(scritto.contains("/{stagione}/it.1.json A 2024/2025"));

    // A bad source typed is refused, what was typed kept.
    ASSERT_TRUE(utente::clicca(w->txtindirizzo));
    ASSERT_TRUE(utente::scrivi(QStringLiteral("not an address")));
    {
        utente::Risposta ok(t("OK"));
        ASSERT_TRUE(utente::clicca(w->cmdaggiungi));
        ASSERT_TRUE(ok.arrivata());
    }
    EXPECT_EQ(w->grdfonti->rowCount(), 2);
    EXPECT_EQ(w->txtindirizzo->text(), "not an address");
    ASSERT_TRUE(utente::mostra(m));  // the box gone, the window system activates the program again

    // Tried: what it would bring, and nothing written.
    ASSERT_TRUE(scegli_riga(w->grdfonti, 1));
    ASSERT_TRUE(utente::clicca(w->cmdprova));
    EXPECT_TRUE(w->lblmessaggio->text().contains(QStringLiteral("A 2024/2025: ") +
                                                 vm::lingua::traduci("%1 partite nuove, %2 risultati completati").arg(6).arg(0)))
        << w->lblmessaggio->text().toStdString();
    EXPECT_TRUE(w->lblmessaggio->text().contains(fonte("/2024-25/it.1.json")));
    EXPECT_FALSE(esiste("archivi/ca0001.mdb"));
    EXPECT_FALSE(esiste(vm::aggiornamento::nome_file_validatori));
    if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
        w->grab().save(QStringLiteral("%1/fonti_%2.png").arg(cartella, GetParam()));

    // The missing file says so, by its address.
    ASSERT_TRUE(scegli_riga(w->grdfonti, 0));
    ASSERT_TRUE(utente::clicca(w->cmdprova));
    EXPECT_TRUE(w->lblmessaggio->text().contains(fonte("/mancante.json") + QStringLiteral(": ")));
    EXPECT_TRUE(w->lblmessaggio->text().contains(QStringLiteral("404")));

    // Removed: its line goes, the others stay.
    ASSERT_TRUE(scegli_riga(w->grdfonti, 0));
    ASSERT_TRUE(utente::clicca(w->cmdrimuovi));
    ASSERT_EQ(w->grdfonti->rowCount(), 1);
    EXPECT_FALSE(leggi("fonti.txt").contains("mancante"));
    EXPECT_TRUE(leggi("fonti.txt").contains("ftp://wrong.example/x.json\n"));
    EXPECT_TRUE(leggi("fonti.txt").contains("/{stagione}/it.1.json"));

    ASSERT_TRUE(utente::premi(Qt::Key_Escape));
    EXPECT_TRUE(utente::attendi([&] { return !vm::ui::form_caricata(finestre::frmfonti::id); }, "Esc closes"));
}

TEST_P(StradaFonti, UpdateResultsImportsThroughThePreviewThenFindsNothingNewThenCompletes) {
    vm::ui::shell::MDIForm1* m = entra_senza_archivi();
    ASSERT_NE(m, nullptr);
    // A path as long as a real source's.
    const QByteArray percorso = "/openfootball/football.json/master/2024-25/it.1.json";
    server.file.insert(percorso, server.file.take("/2024-25/it.1.json"));
    scrivi_fonti(server.indirizzo() + QStringLiteral("/openfootball/football.json/master/{stagione}/it.1.json A 2024/2025\n"));
    const QString indirizzo = server.indirizzo() + QString::fromLatin1(percorso);

    // First run: the preview, the file named by its address; nothing written before "Importa".
    ASSERT_TRUE(voce_menu(m, "mnuarchivi", "mnuaggiorna_risultati"));
    frmimporta* w = finestra_visibile<frmimporta>(finestre::frmimporta::id);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->grdfile->rowCount(), 1);
    EXPECT_EQ(w->grdfile->item(0, 0)->text(), indirizzo);
    EXPECT_EQ(w->grdfile->item(0, 1)->text(), "A");
    EXPECT_EQ(w->grdfile->item(0, 5)->text(), "6");
    // The long address gives way: the counts up to "Differenze" stay in view, whole.
    QCoreApplication::processEvents();
    EXPECT_EQ(w->grdfile->horizontalScrollBar()->maximum(), 0);
    const int ultima = w->grdfile->columnCount() - 1;
    EXPECT_GE(w->grdfile->columnWidth(ultima), w->grdfile->horizontalHeader()->sectionSizeHint(ultima));
    EXPECT_FALSE(esiste("archivi/ca0001.mdb"));
    EXPECT_FALSE(esiste(vm::aggiornamento::nome_file_validatori));
    if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
        w->grab().save(QStringLiteral("%1/fonti_anteprima_%2.png").arg(cartella, GetParam()));
    {
        utente::Risposta ok(t("OK"));
        ASSERT_TRUE(utente::clicca(w->cmdimporta));
        ASSERT_TRUE(utente::attendi([&] { return ok.arrivata(); }, "import message"));
        EXPECT_EQ(ok.testo, vm::lingua::traduci("Importazione completata"));
    }
    EXPECT_EQ(risultati_archiviati(), 5);
    EXPECT_TRUE(leggi(vm::aggiornamento::nome_file_validatori).contains("\"1\""));
    ASSERT_TRUE(utente::clicca(w->cmdchiudi));
    ASSERT_TRUE(utente::attendi([&] { return m->voce("mnuarchivi")->isEnabled(); }, "menus back"));

    // Second run: asked with the ETag, answered 304: nothing new, nothing read or written.
    const auto prima = fs::last_write_time(fs::path(file("archivi/ca0001.mdb").toStdString()));
    {
        utente::Risposta ok(t("OK"));
        ASSERT_TRUE(voce_menu(m, "mnuarchivi", "mnuaggiorna_risultati"));
        ASSERT_TRUE(utente::attendi([&] { return ok.arrivata(); }, "nothing new"));
        EXPECT_EQ(ok.testo, vm::lingua::traduci("Nessun risultato nuovo."));
    }
    EXPECT_EQ(server.condizionali, QList<QByteArray>{percorso});
    EXPECT_EQ(server.corpi, 1);
    EXPECT_FALSE(vm::ui::form_caricata(finestre::frmimporta::id));
    EXPECT_EQ(fs::last_write_time(fs::path(file("archivi/ca0001.mdb").toStdString())), prima);

    // The file changed: a result of match day 2 completes the archive.
    QByteArray nuovo = serie_a_json;
    nuovo.replace(R"("team2": "Como 1907"})", R"("team2": "Como 1907", "score": {"ft": [1, 1]}})");
    server.file.insert(percorso, {nuovo, "\"2\""});
    ASSERT_TRUE(voce_menu(m, "mnuarchivi", "mnuaggiorna_risultati"));
    w = finestra_visibile<frmimporta>(finestre::frmimporta::id);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->grdfile->rowCount(), 1);
    EXPECT_EQ(w->grdfile->item(0, 3)->text(), "ca0001.mdb");
    EXPECT_EQ(w->grdfile->item(0, 6)->text(), "1");
    {
        utente::Risposta ok(t("OK"));
        ASSERT_TRUE(utente::clicca(w->cmdimporta));
        ASSERT_TRUE(utente::attendi([&] { return ok.arrivata(); }, "import message"));
    }
    EXPECT_EQ(risultati_archiviati(), 6);
    EXPECT_TRUE(leggi(vm::aggiornamento::nome_file_validatori).contains("\"2\""));
}

TEST_P(StradaFonti, ASourceThatFailsIsNamedAndLeftOutAndABadOneStopsTheRun) {
    vm::ui::shell::MDIForm1* m = entra_senza_archivi();
    ASSERT_NE(m, nullptr);
    server.file.insert("/2024-25/rotto.json", {"{\"name\": \"Italian Serie A 2024/25\", \"matches\": [\n{\"round\": 1}\n]}", "\"r\""});
    scrivi_fonti(fonte("/mancante.json") + QStringLiteral("\n") + fonte("/2024-25/it.1.json") + QStringLiteral(" A\n"));

    // The missing one is named; the other comes to the preview.
    {
        utente::Risposta ok(t("OK"));
        ASSERT_TRUE(voce_menu(m, "mnuarchivi", "mnuaggiorna_risultati"));
        ASSERT_TRUE(utente::attendi([&] { return ok.arrivata(); }, "sources left out"));
        EXPECT_TRUE(ok.testo.contains(fonte("/mancante.json") + QStringLiteral(": "))) << ok.testo.toStdString();
        EXPECT_TRUE(ok.testo.contains(QStringLiteral("404")));
    }
    frmimporta* w = finestra_visibile<frmimporta>(finestre::frmimporta::id);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->grdfile->rowCount(), 1);
    EXPECT_EQ(w->grdfile->item(0, 0)->text(), fonte("/2024-25/it.1.json"));
    ASSERT_TRUE(utente::clicca(w->cmdchiudi));
    ASSERT_TRUE(utente::attendi([&] { return m->voce("mnuarchivi")->isEnabled(); }, "menus back"));
    EXPECT_FALSE(esiste(vm::aggiornamento::nome_file_validatori));  // closed without "Importa"

    // A bad file among them: nothing written, the source and its line named, no preview.
    scrivi_fonti(fonte("/2024-25/it.1.json") + QStringLiteral(" A\n") + fonte("/2024-25/rotto.json") + QStringLiteral(" A\n"));
    {
        utente::Risposta ok(t("OK"));
        ASSERT_TRUE(voce_menu(m, "mnuarchivi", "mnuaggiorna_risultati"));
        ASSERT_TRUE(utente::attendi([&] { return ok.arrivata(); }, "bad source"));
        EXPECT_TRUE(ok.testo.startsWith(vm::lingua::traduci(
            "I risultati scaricati non sono stati importati: nessun archivio è stato modificato.")))
            << ok.testo.toStdString();
        EXPECT_TRUE(ok.testo.contains(fonte("/2024-25/rotto.json"))) << ok.testo.toStdString();
    }
    EXPECT_FALSE(vm::ui::form_caricata(finestre::frmimporta::id));
    EXPECT_FALSE(esiste("archivi/ca0001.mdb"));
    EXPECT_FALSE(esiste(vm::aggiornamento::nome_file_validatori));

    // A source that never answers: the band's Annulla ends the run, nothing said, nothing written.
    server.file["/2024-25/it.1.json"].fermo = true;
    bool sul_pulsante = false;
    QTimer mano;
    QObject::connect(&mano, &QTimer::timeout, [&] {
        auto* annulla = m->Pct_big->findChild<QPushButton*>("cmdannulla");
        if (!annulla || !annulla->isVisible()) return;
        mano.stop();
        sul_pulsante = utente::clicca_in_coda(annulla);
    });
    mano.start(20);
    ASSERT_TRUE(voce_menu(m, "mnuarchivi", "mnuaggiorna_risultati"));
    EXPECT_TRUE(sul_pulsante);
    EXPECT_FALSE(m->Pct_big->isVisibleTo(m));
    EXPECT_FALSE(vm::ui::form_caricata(finestre::frmimporta::id));
    EXPECT_FALSE(esiste("archivi/ca0001.mdb"));
}

// Alt+F4 on the main window while a source is fetched is the band's "Annulla": the run stops at
// once, nothing is said or written, and the program ends once the command is over.
TEST_P(StradaFonti, ClosingTheProgramDuringTheFetchStopsItThenEnds) {
    vm::ui::shell::MDIForm1* m = entra_senza_archivi();
    ASSERT_NE(m, nullptr);
    server.file["/2024-25/it.1.json"].fermo = true;
    scrivi_fonti(fonte("/2024-25/it.1.json") + QStringLiteral(" A\n"));
    bool chiesta = false;
    QTimer mano;
    QObject::connect(&mano, &QTimer::timeout, [&] {
        auto* annulla = m->Pct_big->findChild<QPushButton*>("cmdannulla");
        if (!annulla || !annulla->isVisible() || server.percorsi.isEmpty()) return;
        mano.stop();
        chiesta = utente::chiudi_finestra_in_coda(m);
    });
    mano.start(20);
    // A close that left the fetch running would wait for the time-out: the guard ends it, and fails the test.
    GuardiaBanda guardia(m);
    ASSERT_TRUE(voce_menu(m, "mnuarchivi", "mnuaggiorna_risultati"));
    guardia.ferma();
    EXPECT_TRUE(chiesta);
    EXPECT_FALSE(guardia.scaduta()) << "the close left the fetch running";
    EXPECT_TRUE(utente::attendi([&] { return terminazioni == 1; }, "the program's end"));
    EXPECT_FALSE(vm::ui::form_caricata(finestre::frmimporta::id));
    EXPECT_FALSE(esiste("archivi/ca0001.mdb"));
    EXPECT_FALSE(esiste(vm::aggiornamento::nome_file_validatori));
}

// The band's Annulla, as a keyboard user meets it: its access key, which no other control in view
// shares, and Esc stop the fetch as a click does, from the main window and from the sources
// window's Prova (whose own Esc would close it): nothing is said or written, the window stays.
TEST_P(StradaFonti, TheBandsAnnullaTakesItsAccessKeyAndEscStopsTheFetch) {
    vm::ui::shell::MDIForm1* m = entra_senza_archivi();
    ASSERT_NE(m, nullptr);
    server.file["/2024-25/it.1.json"].fermo = true;
    scrivi_fonti(fonte("/2024-25/it.1.json") + QStringLiteral(" A\n"));
    const struct {
        Qt::Key tasto;
        Qt::KeyboardModifiers modificatori;
        bool da_prova;
    } casi[] = {{Qt::Key_N, Qt::AltModifier, false}, {Qt::Key_Escape, Qt::NoModifier, false},
                {Qt::Key_N, Qt::AltModifier, true}, {Qt::Key_Escape, Qt::NoModifier, true}};
    frmfonti* w = nullptr;
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.tasto == Qt::Key_N ? "Alt+N" : "Esc") + (c.da_prova ? " from Prova" : " from the menu"));
        server.percorsi.clear();
        QString didascalia;
        QStringList condivisi;
        bool premuto = false;
        QTimer mano;
        QObject::connect(&mano, &QTimer::timeout, [&] {
            auto* annulla = m->Pct_big->findChild<QPushButton*>("cmdannulla");
            if (!annulla || !annulla->isVisible() || server.percorsi.isEmpty()) return;
            mano.stop();
            didascalia = annulla->text();
            condivisi = tasti_in_vista_condivisi(m);
            if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty() && !c.da_prova)
                m->grab().save(QStringLiteral("%1/fonti_banda_%2.png").arg(cartella, GetParam()));
            premuto = utente::premi_in_coda(m, c.tasto, c.modificatori);
        });
        mano.start(20);
        GuardiaBanda guardia(m);
        if (c.da_prova) {
            if (!w) w = apri_fonti(m);
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(scegli_riga(w->grdfonti, 0));
            ASSERT_TRUE(utente::clicca(w->cmdprova));
        } else {
            ASSERT_TRUE(voce_menu(m, "mnuarchivi", "mnuaggiorna_risultati"));
        }
        guardia.ferma();
        EXPECT_TRUE(premuto);
        EXPECT_FALSE(guardia.scaduta()) << "the key did not stop the fetch";
        EXPECT_EQ(didascalia, vm::lingua::traduci("A&nnulla"));
        EXPECT_EQ(vm::ui::tasto_di(didascalia), QChar('N'));
        EXPECT_TRUE(condivisi.isEmpty()) << condivisi.join(", ").toStdString();
        EXPECT_FALSE(m->Pct_big->isVisibleTo(m));
        if (c.da_prova) {
            EXPECT_TRUE(w->isVisible());
            EXPECT_TRUE(w->lblmessaggio->text().isEmpty()) << w->lblmessaggio->text().toStdString();
        }
        EXPECT_FALSE(vm::ui::form_caricata(finestre::frmimporta::id));
        EXPECT_FALSE(esiste("archivi/ca0001.mdb"));
    }
}

TEST_P(StradaFonti, TheHourlyCheckNamesTheSeriesWithNewResultsAndWritesNothing) {
    vm::ui::shell::MDIForm1* m = entra_senza_archivi();
    ASSERT_NE(m, nullptr);
    scrivi_fonti(fonte("/2024-25/it.1.json") + QStringLiteral(" A\n"));
    auto impostazioni = [&](const QString& download) {
        QFile f(file("velmar.ini"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QString testo = QString::fromUtf8(f.readAll());
        testo.replace(QRegularExpression("\ndownload=[^\n]*"), "\ndownload=" + download);
        testo.replace("controllo_automatico=0\n", "intervallo=0\n");
        f.resize(0);
        f.write(testo.toUtf8());
    };
    // With a maker's address set, the check is the package's: the sources are not asked.
    impostazioni(QStringLiteral("http://127.0.0.1:9"));
    vm::ui::aggiornamento::Timer1_Timer();
    EXPECT_TRUE(utente::attendi([] { return !vm::ui::aggiornamento::in_corso(); }, "package check"));
    EXPECT_TRUE(server.percorsi.isEmpty());

    // As shipped, no maker's server is named: the check is the sources'.
    QFile spedito(QStringLiteral(VELMAR_PROGRAM_DIR "/velmar.ini"));
    ASSERT_TRUE(spedito.open(QIODevice::ReadOnly));
    const auto download = QRegularExpression("\ndownload=([^\n]*)").match(QString::fromUtf8(spedito.readAll()));
    ASSERT_TRUE(download.hasMatch());
    impostazioni(download.captured(1));
    vm::ui::aggiornamento::azzera_controllo();
    vm::ui::aggiornamento::Timer1_Timer();
    ASSERT_TRUE(utente::attendi([&] { return m->Picture2->isVisibleTo(m); }, "the notice"));
    EXPECT_EQ(m->Label2->text().trimmed(), vm::lingua::traduci("NUOVI RISULTATI DISPONIBILI:") + QStringLiteral(" A"));
    EXPECT_FALSE(esiste("archivi/ca0001.mdb"));
    EXPECT_FALSE(esiste(vm::aggiornamento::nome_file_validatori));
    if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
        m->grab().save(QStringLiteral("%1/fonti_avviso_%2.png").arg(cartella, GetParam()));

    // Its button is "Aggiorna Risultati".
    EXPECT_EQ(m->cmdrisultati->text(), t("Aggiorna Risultati"));
    ASSERT_TRUE(utente::clicca(m->cmdrisultati));
    frmimporta* w = finestra_visibile<frmimporta>(finestre::frmimporta::id);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->grdfile->rowCount(), 1);
    EXPECT_FALSE(m->Picture2->isVisibleTo(m));
    {
        utente::Risposta ok(t("OK"));
        ASSERT_TRUE(utente::clicca(w->cmdimporta));
        ASSERT_TRUE(utente::attendi([&] { return ok.arrivata(); }, "import message"));
    }
    ASSERT_TRUE(utente::clicca(w->cmdchiudi));
    ASSERT_TRUE(utente::attendi([&] { return !vm::ui::form_caricata(finestre::frmimporta::id); }, "preview closed"));

    // Imported: the next check is answered unchanged and announces nothing.
    vm::ui::aggiornamento::Timer1_Timer();
    ASSERT_TRUE(utente::attendi(
        [&] { return server.condizionali.size() == 1 && !vm::ui::aggiornamento::controllo_fonti_in_corso(); }, "the next check"));
    EXPECT_EQ(server.corpi, 2);  // the first check's and the button's
    EXPECT_FALSE(m->Picture2->isVisibleTo(m));
}

// A file of the source older than the archive, then one that only moves a match neither has
// played: "Prova" says what "Aggiorna Risultati" then does.
TEST_P(StradaFonti, TryAndUpdateResultsSayTheSameOfAnOlderFileAndOfAMatchMoved) {
    vm::ui::shell::MDIForm1* m = entra_senza_archivi();
    ASSERT_NE(m, nullptr);
    // The archive has match day 2's first match played since the source's file put it a day earlier.
    QByteArray giocata = serie_a_json;
    giocata.replace(R"("team2": "Como 1907"})", R"("team2": "Como 1907", "score": {"ft": [1, 1]}})");
    ASSERT_TRUE(vm::archivi::importa_risultati(fs::path(file("archivi").toStdString()),
                                               {{vm::archivi::leggi_risultati(QStringLiteral("it.1.json"), giocata), {}}}, {})
                    .ok());
    const auto scritto = fs::last_write_time(fs::path(file("archivi/ca0001.mdb").toStdString()));
    QByteArray vecchio = serie_a_json;
    vecchio.replace(R"("date": "2024-08-24", "team1": "Hellas Verona FC")", R"("date": "2024-08-23", "team1": "Hellas Verona FC")");
    server.file.insert("/2024-25/it.1.json", {vecchio, "\"1\""});
    scrivi_fonti(fonte("/2024-25/it.1.json") + QStringLiteral(" A\n"));
    auto prova = [&] {
        frmfonti* f = apri_fonti(m);
        if (!f || !scegli_riga(f->grdfonti, 0) || !utente::clicca(f->cmdprova)) return QString();
        const QString detto = f->lblmessaggio->text();
        if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
            f->grab().save(QStringLiteral("%1/fonti_prova_%2.png").arg(cartella, GetParam()));
        return utente::premi(Qt::Key_Escape) &&
                       utente::attendi([&] { return !vm::ui::form_caricata(finestre::frmfonti::id); }, "Esc closes")
                   ? detto
                   : QString();
    };
    EXPECT_TRUE(prova().endsWith(QStringLiteral("A 2024/2025: ") + vm::lingua::traduci("nessun risultato nuovo") + " (ca0001.mdb)"));
    {
        utente::Risposta ok(t("OK"));
        ASSERT_TRUE(voce_menu(m, "mnuarchivi", "mnuaggiorna_risultati"));
        ASSERT_TRUE(utente::attendi([&] { return ok.arrivata(); }, "nothing new"));
        EXPECT_EQ(ok.testo, vm::lingua::traduci("Nessun risultato nuovo."));
    }
    ASSERT_TRUE(utente::mostra(m));  // the box gone, the window system activates the program again
    EXPECT_FALSE(vm::ui::form_caricata(finestre::frmimporta::id));
    EXPECT_EQ(fs::last_write_time(fs::path(file("archivi/ca0001.mdb").toStdString())), scritto);

    // The last match, not played yet, moved a day: a date, said as one.
    QByteArray spostata = serie_a_json;
    spostata.replace(R"("date": "2024-08-25", "team1": "Genoa CFC")", R"("date": "2024-08-26", "team1": "Genoa CFC")");
    server.file.insert("/2024-25/it.1.json", {spostata, "\"2\""});
    const QString detto = prova();
    EXPECT_TRUE(detto.endsWith(QStringLiteral("A 2024/2025: ") +
                               vm::lingua::traduci("%1 partite nuove, %2 risultati completati").arg(0).arg(0) + ", " +
                               vm::lingua::traduci("%1 date cambiate").arg(1) + " (ca0001.mdb)"))
        << detto.toStdString();
    ASSERT_TRUE(voce_menu(m, "mnuarchivi", "mnuaggiorna_risultati"));
    frmimporta* w = finestra_visibile<frmimporta>(finestre::frmimporta::id);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->grdfile->rowCount(), 1);
    EXPECT_EQ(w->grdfile->item(0, 6)->text(), "0");
    EXPECT_EQ(w->grdfile->item(0, 8)->text(), "0");
    EXPECT_TRUE(w->lblmessaggio->text().contains(vm::lingua::traduci("Date cambiate di partite non ancora giocate") + ": 1"))
        << w->lblmessaggio->text().toStdString();
    if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
        w->grab().save(QStringLiteral("%1/importa_data_cambiata_%2.png").arg(cartella, GetParam()));
    {
        utente::Risposta ok(t("OK"));
        ASSERT_TRUE(utente::clicca(w->cmdimporta));
        ASSERT_TRUE(utente::attendi([&] { return ok.arrivata(); }, "import message"));
    }
    vm::campionato::Sessione s;
    s.apri(file("archivi").toStdString(), "ca0001.mdb");
    EXPECT_EQ(s.giornata(2)->date[3], "26/08/2024");
}

// A source's new season that spells a club two ways is announced and comes to the preview, which
// names each pair and asks for the names; nothing is written meanwhile.
TEST_P(StradaFonti, AClubSpelledTwoWaysInASourcesNewSeasonComesToThePreviewToBeMapped) {
    vm::ui::shell::MDIForm1* m = entra_senza_archivi();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMAR_PROGRAM_DIR "/") + vm::archivi::nome_file_tabella_club,
                            file(vm::archivi::nome_file_tabella_club)));
    server.file.insert("/2025-26/en.3.json", {QByteArray::fromStdString(lega_due_nomi()), "\"l\""});
    scrivi_fonti(fonte("/2025-26/en.3.json") + QStringLiteral("\n"));
    vm::ui::aggiornamento::controlla_fonti();
    ASSERT_TRUE(utente::attendi([&] { return m->Picture2->isVisibleTo(m); }, "the notice"));
    EXPECT_EQ(m->Label2->text().trimmed(), vm::lingua::traduci("NUOVI RISULTATI DISPONIBILI:") + QStringLiteral(" UK3"));

    ASSERT_TRUE(utente::clicca(m->cmdrisultati));
    frmimporta* w = finestra_visibile<frmimporta>(finestre::frmimporta::id);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->grdfile->rowCount(), 1);
    EXPECT_EQ(w->grdfile->item(0, 3)->text(), vm::lingua::traduci("Errore"));
    EXPECT_FALSE(w->cmdimporta->isEnabled());
    EXPECT_TRUE(w->lblmessaggio->text().contains(
        vm::lingua::traduci("%1 e %2 sono forse un club solo: non giocano mai nella stessa giornata e insieme ne giocano la stagione")
            .arg("AFC", "AFC Wimbledon")))
        << w->lblmessaggio->text().toStdString();
    QStringList chiesti;
    for (int i = 0; i < w->grdnomi->rowCount(); ++i) chiesti << w->grdnomi->item(i, 0)->text();
    EXPECT_TRUE(chiesti.contains("AFC") && chiesti.contains("Leyton")) << chiesti.join(", ").toStdString();
    ASSERT_TRUE(utente::clicca(w->cmdchiudi));
    EXPECT_FALSE(esiste("archivi/ca0001.mdb"));
    EXPECT_FALSE(esiste(vm::aggiornamento::nome_file_validatori));
}

VM_STRADA_IN_DUE_LINGUE(StradaFonti);
