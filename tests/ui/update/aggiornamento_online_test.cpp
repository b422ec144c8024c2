#include "core/archives/liste.h"
#include "core/analysis/archivi_prova.h"
#include "core/programma/stato.h"
#include "core/update/aggiornamento.h"
#include "support/aggiornamento_prova.h"
#include "support/server_http.h"
#include "support/ui/guardia_banda.h"
#include "support/ui/programma.h"
#include "support/ui/utente.h"
#include "ui/common/registry.h"
#include "ui/shared/Form_scelta_camp.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/avvio.h"
#include "ui/shell/finestre.h"
#include "ui/shell/frmSplash.h"
#include "ui/shell/principale.h"
#include "ui/update/Form_msg.h"
#include "ui/update/aggiornamento_online.h"

#include <QAction>
#include <QMenuBar>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using vm::ui::analisi::Form_scelta_camp;
using vm::ui::shell::MDIForm1;
namespace finestre = vm::ui::shell::finestre;
namespace agg = vm::aggiornamento;
namespace online = vm::ui::aggiornamento;

namespace {

// A local HTTP server of the package: it counts requests and can answer 304 to a known ETag,
// stall, send garbage or a 404 page.
class ServerProva : public ServerHttp {
public:
    enum class Modo { Pacchetto, Stallo, Spazzatura, NonTrovato };
    Modo modo = Modo::Pacchetto;
    QByteArray pacchetto, firma, etag = "\"1\"";
    int richieste = 0;     // every request of the package
    int scaricamenti = 0;  // those answered with the package
    int ritardo_ms = 0;    // each answer comes this late

private:
    void rispondi(QTcpSocket* s, const QByteArray& in) override {
        if (ritardo_ms > 0) QTimer::singleShot(ritardo_ms, s, [this, s, in] { rispondi_ora(s, in); });
        else rispondi_ora(s, in);
    }
    void rispondi_ora(QTcpSocket* s, const QByteArray& in) {
        const QByteArray percorso = in.split(' ').value(1);
        const bool firma_chiesta = percorso.endsWith(".sig");
        const bool stesso = in.contains("If-None-Match: " + etag);
        if (!firma_chiesta) ++richieste;
        if (modo == Modo::Stallo) return;
        if (modo == Modo::NonTrovato || (firma_chiesta && firma.isEmpty()))
            invia(s, "404 Not Found", "<html><body>404 Not Found</body></html>", "Content-Type: text/html\r\n");
        else if (modo == Modo::Spazzatura) invia(s, "200 OK", QByteArray("\x07\x00\x00\x00garbage bytes", 17));
        else if (firma_chiesta) invia(s, "200 OK", firma);
        else if (stesso) invia(s, "304 Not Modified", {}, "ETag: " + etag + "\r\n");
        else {
            ++scaricamenti;
            invia(s, "200 OK", pacchetto, "ETag: " + etag + "\r\n");
        }
    }
};

class AggiornamentoOnline : public ProgrammaDiProva {
protected:
    void SetUp() override {
        ProgrammaDiProva::SetUp();
        online::azzera_controllo();
        archivi = dir.path() + QStringLiteral("/archivi/");
        ASSERT_TRUE(prova_agg::copia_campioni(archivi, {"ca0001.mdb", "ca0002.mdb"}));
    }

    void impostazioni(const QString& chiave = {}, int timeout = 30, int durata_massima = 600, const QString& indirizzo = {}) {
        QFile f(file("velmar.ini"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QString testo = QString::fromUtf8(f.readAll());
        f.close();
        testo.replace(QRegularExpression("download=[^\n]*"), "download=" + (indirizzo.isEmpty() ? server.indirizzo() : indirizzo));
        testo.remove(QRegularExpression("\n\\[aggiornamento\\][^\\[]*"));
        testo += QStringLiteral("\n[aggiornamento]\nintervallo=0\ntimeout=%1\nchiave=%2\ndurata_massima=%3\n")
                     .arg(timeout).arg(chiave).arg(durata_massima);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(testo.toUtf8());
    }

    MDIForm1* entra() {
        vm::ui::shell::avvia_programma_principale(dir.path());
        auto* s = vm::ui::Registry::instance().find<vm::ui::shell::frmSplash>(vm::ui::shell::finestre::frmSplash::id);
        if (!s) return nullptr;
        QTest::mouseClick(s->Command1, Qt::LeftButton);
        vm::archivi::attendi_liste();  // the start's lists on the disk before the folder is looked at
        smaltisci();
        MDIForm1* m = vm::ui::shell::principale();
        if (m) m->Timer1->stop();  // the tests tick it themselves
        return m;
    }

    // A package of the two sample seasons, the first with one result changed, and a new season.
    QByteArray pacchetto(const QString& data, const QString& messaggio = {}) {
        const std::filesystem::path c(QFile::encodeName(archivi).toStdString());
        agg::BloccoArchivio b = agg::blocco_da_archivio(c, "ca0001.mdb");
        b.righe.imposta(0, 5, "7");
        agg::BloccoArchivio nuovo{"ca0900.mdb", 2, "A", "2030/2031", "20", {{"x", "1", "1"}}};
        return agg::scrivi_pacchetto(agg::scrivi_dati({"Velmora", messaggio, 3, data, {b, agg::blocco_da_archivio(c, "ca0002.mdb"), nuovo}}));
    }

    void scrivi_lstupd(const QByteArray& testo) {
        QFile f(archivi + "lstupd");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    }

    // Ticks the check and waits for its fetch to end.
    void controlla() {
        online::Timer1_Timer();
        EXPECT_TRUE(QTest::qWaitFor([] { return !online::in_corso(); }, 10000));
    }

    QString archivi;
    ServerProva server;
};

// A server that answers the head of a long body and then sends it one byte at a time, `passo_ms`
// apart, `massimo` bytes at most.
class ServerGocciolante : public ServerHttp {
public:
    int passo_ms = 100;
    int massimo = 300;
    int inviati = 0;

private:
    void rispondi(QTcpSocket* s, const QByteArray&) override {
        s->write("HTTP/1.1 200 OK\r\nContent-Length: 5548\r\nConnection: close\r\n\r\n");
        auto* t = new QTimer(s);
        QObject::connect(t, &QTimer::timeout, s, [this, s, t] {
            if (inviati >= massimo) return t->stop();
            s->write("x", 1);
            ++inviati;
        });
        t->start(passo_ms);
    }
};

// Closes the message window as the user would, keeping its text.
struct ChiudiMessaggio {
    QString testo;
    int finestre = 0;
    QTimer t;
    ChiudiMessaggio() {
        t.setInterval(20);
        QObject::connect(&t, &QTimer::timeout, [this] {
            if (auto* f = qobject_cast<online::Form_msg*>(QApplication::activeModalWidget())) {
                ++finestre;
                testo = f->txtmessaggio->toPlainText();
                QTest::mouseClick(f->Command1, Qt::LeftButton);
            }
        });
        t.start();
    }
};

TEST_F(AggiornamentoOnline, TheMenuCommandAppliesAServedPackage) {
    for (const bool firmato : {false, true}) {
        SCOPED_TRACE(firmato ? "signed" : "unsigned");
        server.pacchetto = pacchetto(firmato ? "16/03/2012" : "15/03/2012", "Benvenuti\r\n\r\nnel nuovo archivio");
        server.firma = firmato ? agg::firma(server.pacchetto, prova_agg::chiavi().privata_pem) : QByteArray();
        impostazioni(firmato ? prova_agg::chiavi().pubblica : QString());
        MDIForm1* m = vm::ui::shell::principale() ? vm::ui::shell::principale() : entra();
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(m->voce("mnuaggiorna")->isEnabled());
        ChiudiMessaggio chiudi;
        m->voce("mnuaggiorna")->trigger();
        EXPECT_TRUE(risposte.ricevuti.isEmpty()) << risposte.ricevuti.value(0).testo.toStdString();
        EXPECT_EQ(chiudi.finestre, 1);
        EXPECT_EQ(chiudi.testo, "Benvenuti\n\nnel nuovo archivio");
        const QString data = firmato ? "16/03/2012" : "15/03/2012";
        EXPECT_EQ(leggi("archivi/lstupd"), (data + "\r\n").toLatin1());
        EXPECT_EQ(m->voce("mnuaggiorna")->text(), "Aggiorna Archivi &on Line  (Ultimo Agg. " + data + ")");
        EXPECT_FALSE(m->Pct_big->isVisibleTo(m));
        EXPECT_TRUE(m->voce("mnuaggiorna")->isEnabled());
        EXPECT_TRUE(leggi("archivi/list.dat").contains("\"ca0900.mdb\""));
        EXPECT_FALSE(QFile::exists(archivi + "tmp100.dat"));
    }
    vm::ui::shell::principale()->voce("mnuInglese")->trigger();
    EXPECT_EQ(vm::ui::shell::principale()->voce("mnuaggiorna")->text(), "Update Archives &on Line  (Last Update 16/03/2012)");
}

TEST_F(AggiornamentoOnline, AnEmptyMessageOpensNoWindowAndAnOpenWindowStopsTheUpdate) {
    server.pacchetto = pacchetto("15/03/2012");
    impostazioni();
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    const auto prima = prova_agg::istantanea(archivi);
    auto* finestra = m->area()->addSubWindow(new QWidget);
    finestra->show();
    m->mnuaggiorna_Click();
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(risposte.ricevuti[0].testo, "Chiudere le finestre aperte prima di aggiornare gli archivi.");
    EXPECT_EQ(server.richieste, 0);
    EXPECT_EQ(prova_agg::istantanea(archivi), prima);

    finestra->close();
    risposte.ricevuti.clear();
    ChiudiMessaggio chiudi;
    m->mnuaggiorna_Click();
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
    EXPECT_EQ(chiudi.finestre, 0);
    EXPECT_EQ(leggi("archivi/lstupd"), "15/03/2012\r\n");
    EXPECT_FALSE(m->Pct_big->isVisibleTo(m));
}

TEST_F(AggiornamentoOnline, AFailedOrRefusedDownloadChangesNothing) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    const QString fallito = "Impossibile effettuare l'aggiornamento. Verificare se è disponibile una connessione a Internet.";
    const QString rifiutato = "Il pacchetto di aggiornamento è stato rifiutato: nessun archivio è stato modificato.";
    struct Caso {
        const char* caso;
        ServerProva::Modo modo;
        QString chiave;
        QString atteso;
    };
    const Caso casi[] = {
        // a server that answers is no connection to check: what it answered is said
        {"a 404 page", ServerProva::Modo::NonTrovato, {}, "Impossibile effettuare l'aggiornamento: il server ha risposto 404 Not Found."},
        {"random bytes", ServerProva::Modo::Spazzatura, {}, rifiutato},
        {"no signature", ServerProva::Modo::Pacchetto, prova_agg::chiavi().pubblica, rifiutato},
        {"a server that never answers", ServerProva::Modo::Stallo, {}, fallito},
    };
    server.pacchetto = pacchetto("15/03/2012");
    const auto prima = prova_agg::istantanea(archivi);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        server.modo = c.modo;
        impostazioni(c.chiave, 1);
        risposte.ricevuti.clear();
        // The window keeps repainting and its timers run while the download waits.
        int battiti = 0;
        QTimer battito;
        QObject::connect(&battito, &QTimer::timeout, [&] { ++battiti; });
        battito.start(50);
        m->mnuaggiorna_Click();
        ASSERT_EQ(risposte.ricevuti.size(), 1);
        EXPECT_TRUE(risposte.ricevuti[0].testo.startsWith(c.atteso)) << risposte.ricevuti[0].testo.toStdString();
        if (c.modo == ServerProva::Modo::Stallo) {
            EXPECT_GT(battiti, 5);
        }
        EXPECT_FALSE(m->Pct_big->isVisibleTo(m));
        EXPECT_EQ(prova_agg::istantanea(archivi), prima);
    }
    // In English: a 404 page, then a stopped server.
    m->voce("mnuInglese")->trigger();
    server.modo = ServerProva::Modo::NonTrovato;
    impostazioni();
    risposte.ricevuti.clear();
    m->mnuaggiorna_Click();
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(risposte.ricevuti[0].testo, "Unable to update: the server answered 404 Not Found.");
    server.ferma();
    server.modo = ServerProva::Modo::Pacchetto;
    impostazioni();
    risposte.ricevuti.clear();
    m->mnuaggiorna_Click();
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_EQ(risposte.ricevuti[0].testo, "Unable to update. Please check whether an Internet connection is available.");
    EXPECT_EQ(risposte.ricevuti[0].titolo, vm::ui::titolo_messaggi(vm::ui::TitoloMessaggio::Nessuno));
}

// With no address, or one that is no web address, the command says which and starts nothing; the
// hourly check starts nothing and says nothing.
TEST_F(AggiornamentoOnline, WithoutAnAddressTheCommandSaysSoAndTheCheckStaysSilent) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    const struct {
        const char* caso;
        const char* riga;
        const char* italiano;
        const char* inglese;
    } casi[] = {
        {"no address", "download=",
         "Nessun indirizzo di aggiornamento è impostato: scriverlo alla voce download del gruppo [indirizzi] di velmar.ini.",
         "No update address is set: write it as the download entry of the [indirizzi] group of velmar.ini."},
        {"not a web address", "download=http://esempio:porta",
         "L'indirizzo di aggiornamento scritto alla voce download del gruppo [indirizzi] di velmar.ini non è un indirizzo web valido.",
         "The update address written as the download entry of the [indirizzi] group of velmar.ini is not a valid web address."},
        // last: with the entry gone the helper has no line to write the address into
        {"no entry at all", "", "Nessun indirizzo di aggiornamento è impostato: scriverlo alla voce download del gruppo [indirizzi] di velmar.ini.",
         "No update address is set: write it as the download entry of the [indirizzi] group of velmar.ini."},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        impostazioni({}, 1);
        QFile f(file("velmar.ini"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QString testo = QString::fromUtf8(f.readAll());
        testo.replace(QRegularExpression("download=[^\n]*"), QString::fromUtf8(c.riga));
        f.resize(0);
        f.write(testo.toUtf8());
        f.close();
        for (const bool inglese : {false, true}) {
            m->voce(inglese ? "mnuInglese" : "mnuItaliano")->trigger();
            risposte.ricevuti.clear();
            m->voce("mnuaggiorna")->trigger();
            ASSERT_EQ(risposte.ricevuti.size(), 1);
            EXPECT_EQ(risposte.ricevuti[0].testo, QString::fromUtf8(inglese ? c.inglese : c.italiano));
            EXPECT_FALSE(m->Pct_big->isVisibleTo(m));
            EXPECT_TRUE(m->voce("mnuaggiorna")->isEnabled());
        }
        risposte.ricevuti.clear();
        online::Timer1_Timer();
        EXPECT_FALSE(online::in_corso());
        QTest::qWait(50);
        EXPECT_TRUE(risposte.ricevuti.isEmpty());
        EXPECT_FALSE(m->Picture1->isVisibleTo(m));
    }
    EXPECT_EQ(server.richieste, 0);
}

TEST_F(AggiornamentoOnline, TheCheckAnnouncesANewerPackageOnly) {
    impostazioni({}, 1);
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    scrivi_lstupd("15/03/2012\r\n");
    server.pacchetto = pacchetto("15/03/2012");
    controlla();
    EXPECT_EQ(server.scaricamenti, 1);
    EXPECT_FALSE(m->Picture1->isVisibleTo(m));

    // Unchanged: asked again, not downloaded again.
    controlla();
    EXPECT_EQ(server.richieste, 2);
    EXPECT_EQ(server.scaricamenti, 1);

    server.pacchetto = pacchetto("16/03/2012");
    server.etag = "\"2\"";
    controlla();
    EXPECT_TRUE(m->Picture1->isVisibleTo(m));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m->Label1->isVisibleTo(m->Picture1); }, 3000));  // blinking each second
    EXPECT_TRUE(QTest::qWaitFor([&] { return m->Label1->isVisibleTo(m->Picture1); }, 3000));

    // With the notice shown, under nomess, or while a fetch runs, the server sees nothing.
    const int richieste = server.richieste;
    controlla();
    // Switching the notice off takes the notice shown away at once.
    ASSERT_TRUE(utente::mostra(m));
    ASSERT_TRUE(utente::scegli_menu(m->menuBar(), QList<QAction*>{m->voce("mnuarchivi"), m->voce("mnuNotificaAggiornamenti")}));
    EXPECT_FALSE(m->voce("mnuNotificaAggiornamenti")->isChecked());
    EXPECT_FALSE(m->Picture1->isVisibleTo(m));
    controlla();
    EXPECT_EQ(server.richieste, richieste);
    m->voce("mnuNotificaAggiornamenti")->trigger();
    server.modo = ServerProva::Modo::Stallo;
    server.etag = "\"3\"";
    online::Timer1_Timer();
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.richieste == richieste + 1; }, 5000));
    m->aggiorna_voci();
    EXPECT_FALSE(m->voce("mnuaggiorna")->isEnabled());
    online::Timer1_Timer();
    QTest::qWait(100);
    EXPECT_EQ(server.richieste, richieste + 1);
    EXPECT_TRUE(QTest::qWaitFor([] { return !online::in_corso(); }, 10000));

    // No lstupd: any package is news. A failed check shows nothing.
    QFile::remove(archivi + "lstupd");
    server.modo = ServerProva::Modo::Pacchetto;
    controlla();
    EXPECT_TRUE(m->Picture1->isVisibleTo(m));
    m->Picture1->hide();
    server.modo = ServerProva::Modo::Spazzatura;
    server.etag = "\"4\"";
    controlla();
    EXPECT_FALSE(m->Picture1->isVisibleTo(m));
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
}

// A folder whose velmar.ini switches the automatic check off (the tests' own folders among them)
// never fetches on the timer; the menu command still updates on request.
TEST_F(AggiornamentoOnline, TheFoldersSwitchKeepsTheCheckFromFetching) {
    impostazioni();
    {
        QFile f(file("velmar.ini"));
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("controllo_automatico=0\n");  // in the [aggiornamento] section written last
    }
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    server.pacchetto = pacchetto("16/03/2012");
    controlla();
    EXPECT_EQ(server.richieste, 0);
    EXPECT_FALSE(m->Picture1->isVisibleTo(m));
    ChiudiMessaggio chiudi;
    m->voce("mnuaggiorna")->trigger();
    EXPECT_EQ(server.scaricamenti, 1);
    EXPECT_EQ(leggi("archivi/lstupd"), "16/03/2012\r\n");
}

// The notice follows the dates at every check, whatever became of the update tried since the
// package was first seen: cancelled with "Annulla", failed or refused, the package is announced
// again by the next check, though the server answers it unchanged.
TEST_F(AggiornamentoOnline, AnUpdateNotAppliedLeavesThePackageAnnounced) {
    impostazioni();
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(utente::mostra(m));
    scrivi_lstupd("15/03/2012\r\n");
    server.pacchetto = pacchetto("16/03/2012");
    controlla();
    ASSERT_TRUE(m->Picture1->isVisibleTo(m));
    const auto prima = prova_agg::istantanea(archivi);
    struct Caso {
        const char* caso;
        ServerProva::Modo modo;
        QString messaggio;  // the start of the one message, none when empty
    };
    const Caso casi[] = {
        {"cancelled", ServerProva::Modo::Stallo, {}},
        {"failed", ServerProva::Modo::NonTrovato, "Impossibile effettuare l'aggiornamento: il server ha risposto 404 Not Found."},
        {"refused", ServerProva::Modo::Spazzatura, "Il pacchetto di aggiornamento è stato rifiutato"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        risposte.ricevuti.clear();
        server.modo = c.modo;
        server.ritardo_ms = 1500;  // the band stays long enough for the notice to go
        // "Annulla" clicked where the band shows it, once the notice has gone.
        bool annullato = false;
        QTimer mano;
        QObject::connect(&mano, &QTimer::timeout, [&] {
            auto* annulla = m->Pct_big->findChild<QPushButton*>("cmdannulla");
            if (c.modo != ServerProva::Modo::Stallo || !annulla || !annulla->isVisible() || m->Picture1->isVisibleTo(m)) return;
            mano.stop();
            annullato = utente::clicca(annulla);
        });
        mano.start(50);
        ASSERT_TRUE(utente::scegli_menu(m->menuBar(), QList<QAction*>{m->voce("mnuarchivi"), m->voce("mnuaggiorna")}));
        ASSERT_TRUE(QTest::qWaitFor([] { return !online::in_corso(); }, 10000));
        EXPECT_EQ(annullato, c.modo == ServerProva::Modo::Stallo);
        if (c.messaggio.isEmpty()) {
            EXPECT_TRUE(risposte.ricevuti.isEmpty());
        } else {
            ASSERT_EQ(risposte.ricevuti.size(), 1);
            EXPECT_TRUE(risposte.ricevuti[0].testo.startsWith(c.messaggio)) << risposte.ricevuti[0].testo.toStdString();
        }
        EXPECT_FALSE(m->Picture1->isVisibleTo(m));
        EXPECT_EQ(prova_agg::istantanea(archivi), prima);

        server.modo = ServerProva::Modo::Pacchetto;
        server.ritardo_ms = 0;
        const int scaricamenti = server.scaricamenti;
        controlla();
        EXPECT_EQ(server.scaricamenti, scaricamenti);  // answered "unchanged"
        EXPECT_TRUE(m->Picture1->isVisibleTo(m));
    }
    // Once applied, the same unchanged package is no news.
    ChiudiMessaggio chiudi;
    ASSERT_TRUE(utente::scegli_menu(m->menuBar(), QList<QAction*>{m->voce("mnuarchivi"), m->voce("mnuaggiorna")}));
    ASSERT_TRUE(QTest::qWaitFor([] { return !online::in_corso(); }, 10000));
    EXPECT_EQ(leggi("archivi/lstupd"), "16/03/2012\r\n");
    m->Picture1->hide();
    const int scaricamenti = server.scaricamenti;
    controlla();
    EXPECT_EQ(server.scaricamenti, scaricamenti);
    EXPECT_FALSE(m->Picture1->isVisibleTo(m));
}

// The chooser's "Aggiorna Archivi On Line": the chooser and the betting window close, the signed
// package is fetched and applied, and a new chooser opens on the lists the update rebuilt.
TEST_F(AggiornamentoOnline, TheChoosersButtonUpdatesAndOpensANewChooser) {
    for (const char* f : {"ca0001.mdb", "ca0002.mdb"}) ASSERT_TRUE(QFile::remove(archivi + f));
    std::filesystem::path cartella;
    prova::copia_archivi_del_programma(dir, cartella);
    server.pacchetto = pacchetto("16/03/2012");
    server.firma = agg::firma(server.pacchetto, prova_agg::chiavi().privata_pem);
    impostazioni(prova_agg::chiavi().pubblica);
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(utente::mostra(m));
    ASSERT_TRUE(utente::scegli_menu(m->menuBar(), QList<QAction*>{m->voce("mnu_velmora"), m->voce("mnusccalcio")}));
    QPointer<Form_scelta_camp> scelta = vm::ui::Registry::instance().find<Form_scelta_camp>(finestre::Form_scelta_camp::id);
    ASSERT_TRUE(scelta);
    QPointer<QWidget> velmora = vm::ui::Registry::instance().find(finestre::frmvelmora::id);
    ASSERT_TRUE(velmora);
    ASSERT_TRUE(utente::mostra(scelta));
    ASSERT_TRUE(utente::clicca(scelta->Command2));
    Form_scelta_camp* nuova = nullptr;
    ASSERT_TRUE(utente::attendi(
        [&] {
            smaltisci();
            nuova = vm::ui::Registry::instance().find<Form_scelta_camp>(finestre::Form_scelta_camp::id);
            return !online::in_corso() && nuova && nuova->isVisible();
        },
        "the new chooser"));
    EXPECT_TRUE(risposte.ricevuti.isEmpty()) << risposte.ricevuti.value(0).testo.toStdString();
    EXPECT_TRUE(scelta.isNull());
    EXPECT_TRUE(velmora.isNull());
    EXPECT_EQ(server.scaricamenti, 1);
    EXPECT_EQ(leggi("archivi/lstupd"), "16/03/2012\r\n");
    EXPECT_TRUE(leggi("archivi/list.dat").contains("\"ca0900.mdb\""));
    EXPECT_FALSE(m->Pct_big->isVisibleTo(m));
    // Exactly the new chooser and its betting window are open.
    QSet<QWidget*> aperte;
    for (QMdiSubWindow* s : m->area()->subWindowList())
        if (s->isVisible()) aperte << s->widget();
    EXPECT_EQ(aperte, (QSet<QWidget*>{nuova, vm::ui::Registry::instance().find(finestre::frmvelmora::id)}));
    vm::ui::Registry::instance().unload(finestre::Form_scelta_camp::id);
    vm::ui::Registry::instance().unload(finestre::frmvelmora::id);
}

// Bytes that come one by one keep the no-data time-out from firing: the overall limit ends the
// download, and so does the band's "Annulla", clicked where the screen shows it.
TEST_F(AggiornamentoOnline, ATricklingServerIsEndedByTheOverallLimitOrByAnnulla) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    const auto prima = prova_agg::istantanea(archivi);
    {
        ServerGocciolante lento;
        impostazioni({}, 30, 1, lento.indirizzo());
        m->mnuaggiorna_Click();
        ASSERT_EQ(risposte.ricevuti.size(), 1);
        EXPECT_TRUE(risposte.ricevuti[0].testo.startsWith("Impossibile effettuare l'aggiornamento."));
        EXPECT_GT(lento.inviati, 0);
        EXPECT_LT(lento.inviati, lento.massimo);  // ended while bytes were still coming
    }
    risposte.ricevuti.clear();
    {
        ServerGocciolante lento;
        impostazioni({}, 30, 600, lento.indirizzo());
        bool sul_pulsante = false;
        QTimer utente;
        QObject::connect(&utente, &QTimer::timeout, [&] {
            auto* annulla = m->Pct_big->findChild<QPushButton*>("cmdannulla");
            if (!annulla || !annulla->isVisible() || lento.inviati < 3) return;
            utente.stop();
            // A click elsewhere in the window meanwhile is not taken.
            QMenuBar* barra = m->menuBar();
            const QPoint menu = barra->mapToGlobal(barra->actionGeometry(barra->actions().value(0)).center());
            if (QWidget* w = QApplication::widgetAt(menu)) QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFromGlobal(menu));
            const QPoint centro = annulla->mapToGlobal(annulla->rect().center());
            QWidget* w = QApplication::widgetAt(centro);
            sul_pulsante = w == annulla;
            if (w) QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFromGlobal(centro));
        });
        utente.start(20);
        m->mnuaggiorna_Click();
        EXPECT_TRUE(sul_pulsante);
        EXPECT_LT(lento.inviati, lento.massimo);
        EXPECT_TRUE(risposte.ricevuti.isEmpty());  // the user's own choice: no message
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_FALSE(m->Pct_big->isVisibleTo(m));
        EXPECT_TRUE(m->voce("mnuaggiorna")->isEnabled());
    }
    EXPECT_EQ(prova_agg::istantanea(archivi), prima);
}

// Alt+F4 on the main window while the package comes is the band's "Annulla": the download stops
// at once, nothing is said, nothing is written, and the program ends once the command is over.
TEST_F(AggiornamentoOnline, ClosingTheProgramDuringTheDownloadStopsItAsAnnullaThenEnds) {
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    const auto prima = prova_agg::istantanea(archivi);
    ServerGocciolante lento;
    impostazioni({}, 30, 600, lento.indirizzo());
    bool chiesta = false;
    QTimer mano;
    QObject::connect(&mano, &QTimer::timeout, [&] {
        auto* annulla = m->Pct_big->findChild<QPushButton*>("cmdannulla");
        if (!annulla || !annulla->isVisible() || lento.inviati < 3) return;
        mano.stop();
        chiesta = utente::chiudi_finestra_in_coda(m);
    });
    mano.start(20);
    // A close that left the download running would keep the test for minutes: the program's own
    // stop after a while ends it, and fails it.
    GuardiaBanda guardia(m);
    m->mnuaggiorna_Click();
    guardia.ferma();
    EXPECT_TRUE(chiesta);
    EXPECT_FALSE(guardia.scaduta()) << "the close left the download running";
    EXPECT_LT(lento.inviati, lento.massimo);
    EXPECT_TRUE(risposte.ricevuti.isEmpty());
    EXPECT_EQ(terminazioni, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return terminazioni == 1; }, 2000));
    EXPECT_EQ(prova_agg::istantanea(archivi), prima);
}

// A package whose data would take gigabytes as split rows is refused, and a failure of any kind is
// shown, never the end of the program.
TEST_F(AggiornamentoOnline, AnInflatingPackageIsRefusedWithAMessage) {
    server.pacchetto = prova_agg::pacchetto_di_virgole();
    impostazioni();
    MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    const auto prima = prova_agg::istantanea(archivi);
    m->mnuaggiorna_Click();
    ASSERT_EQ(risposte.ricevuti.size(), 1);
    EXPECT_TRUE(risposte.ricevuti[0].testo.startsWith(
        "Il pacchetto di aggiornamento è stato rifiutato: nessun archivio è stato modificato.\nI dati di aggiornamento non sono validi."))
        << risposte.ricevuti[0].testo.toStdString();
    EXPECT_FALSE(m->Pct_big->isVisibleTo(m));
    EXPECT_EQ(prova_agg::istantanea(archivi), prima);

    // The hourly check reads the date alone: it announces the package and writes nothing.
    QFile::remove(archivi + "lstupd");
    const auto senza_lstupd = prova_agg::istantanea(archivi);
    controlla();
    EXPECT_TRUE(m->Picture1->isVisibleTo(m));
    EXPECT_EQ(prova_agg::istantanea(archivi), senza_lstupd);
}

} // namespace
