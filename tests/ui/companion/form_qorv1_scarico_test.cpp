// The weekly download from a local server named in the test's velmar.ini: the group lands as
// VMdd-mm-yy.qorv with every bookmaker visible (in qorv.dat too) and its advantage table opens;
// every failure is one message and leaves sistemi, qorv.dat and the grids as they were.
#include "core/companion/bookmaker.h"
#include "core/companion/gruppo_quote.h"
#include "core/companion/settimanale.h"
#include "core/files/scritture_in_coda.h"
#include "core/programma/stato.h"
#include "support/aggiornamento_prova.h"
#include "support/server_http.h"
#include "support/ui/programma.h"
#include "ui/common/avvio_programma.h"
#include "ui/common/flexgrid.h"
#include "ui/common/registry.h"
#include "ui/companion/finestre.h"
#include "ui/companion/form_qorv1.h"
#include "support/ui/utente.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

using vm::ui::Registry;
using vm::ui::compagno::form_qorv1;
namespace finestre = vm::ui::compagno::finestre;
namespace cq = vm::compagno;

namespace {

cq::GruppoQuote settimana(const QString& casa, bool escludi_x = false) {
    cq::GruppoQuote g;
    g.escludi_x = escludi_x;
    for (int i = 0; i < 3; ++i) {
        cq::RigaQuote r;
        r.testi[0] = "A";
        r.testi[1] = casa + QString::number(i);
        r.testi[2] = "Ospite" + QString::number(i);
        for (int b = 0; b < 3; ++b) {
            r.quota(4 * b + 1) = "2,10";
            r.quota(4 * b + 2) = escludi_x ? QString() : "3,20";
            r.quota(4 * b + 3) = "3,50";
        }
        g.righe << r;
    }
    g.bookmaker[1].visibile = 0;
    g.bookmaker[4].nome = "Quinto";
    return g;
}

class FormQorv1Scarico : public ProgrammaDiProva {
protected:
    void SetUp() override {
        ProgrammaDiProva::SetUp();
        QDir(dir.path()).mkdir("sistemi");
        impostazioni(30);
        vm::ui::prepara_interfaccia(dir.path());
    }
    void TearDown() override {
        Registry::instance().unload(finestre::form_qorv2::id);
        Registry::instance().unload(finestre::form_qorv1::id);
        ProgrammaDiProva::TearDown();
    }
    void impostazioni(int timeout) {
        QFile f(file("velmar.ini"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QString testo = QString::fromUtf8(f.readAll());
        f.close();
        testo.replace(QRegularExpression("download=[^\n]*"), "download=" + server.indirizzo());
        testo.remove(QRegularExpression("\n\\[aggiornamento\\][^\\[]*"));
        testo += QStringLiteral("\n[aggiornamento]\ntimeout=%1\n").arg(timeout);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(testo.toUtf8());
    }
    form_qorv1* apri() {
        auto* w = Registry::instance().get<form_qorv1>(finestre::form_qorv1::id);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return w;
    }
    // "&Download Partite a vantaggio", answered Yes, until its answer is handled.
    void scarica(form_qorv1* w) {
        QTest::mouseClick(w->Command18, Qt::LeftButton);
        EXPECT_FALSE(w->Command18->isEnabled()) << "the button waits for the download";
        ASSERT_TRUE(utente::attendi([&] { return w->Command18->isEnabled(); }, QStringLiteral("w->Command18->isEnabled()"), 10000));
    }
    QString settimanale() const {
        return dir.filePath("sistemi/" + cq::nome_settimanale(QDate::currentDate()) + ".qorv");
    }
    ServerHttp server;
};

} // namespace

TEST_F(FormQorv1Scarico, TheGroupLandsEveryBookmakerVisibleAndTwiceADayReplacesIt) {
    form_qorv1* w = apri();
    for (const char* casa : {"Casa", "Locale"}) {
        // the second week's group leaves the draw out: so does the window, and its advantage table
        const bool senza_x = QString(casa) == "Locale";
        server.corpo = cq::scrivi_gruppo(settimana(casa, senza_x));
        risposte.ricevuti.clear();
        scarica(w);
        ASSERT_EQ(risposte.ricevuti.size(), 1) << "the question alone";
        EXPECT_EQ(server.percorsi.last(), "/download/vantaggio.qorv");
        EXPECT_EQ(leggi("sistemi/" + cq::nome_settimanale(QDate::currentDate()) + ".qorv"), server.corpo);
        EXPECT_EQ(w->Tag, cq::nome_settimanale(QDate::currentDate()));
        EXPECT_EQ(w->MSFlexGrid2->TextMatrix(2, 1), QString(casa) + "0");
        EXPECT_EQ(w->escludi_x(), senza_x);
        const cq::CaricamentoElenco elenco = cq::carica_elenco(dir.path());
        for (int b = 0; b < cq::numero_bookmaker; ++b) EXPECT_NE(elenco.elenco[b].visibile, 0) << b;
        EXPECT_EQ(elenco.elenco[4].nome, "Quinto");
        EXPECT_TRUE(Registry::instance().loaded(finestre::form_qorv2::id)) << "the advantage table opens";
        Registry::instance().unload(finestre::form_qorv2::id);
        w->show();
    }
    EXPECT_EQ(QDir(dir.filePath("sistemi")).entryList({"*.qorv"}, QDir::Files).size(), 1);
}

// Each failure: one message besides the question; nothing in sistemi, qorv.dat or the grids changes.
TEST_F(FormQorv1Scarico, FailuresSayWhichAndChangeNothing) {
    form_qorv1* w = apri();
    cq::GruppoQuote in_memoria = settimana("Mia");
    w->mostra_gruppo(in_memoria);
    vm::file::attendi_scritture();  // its list on the disk before the files are taken as they stand
    const cq::GruppoQuote prima = w->gruppo();
    QByteArray virgolette = cq::scrivi_gruppo(settimana("Casa"));
    virgolette.replace("\"Quinto\"", "\"Quin\"to\"");
    QByteArray oltre = cq::scrivi_gruppo(settimana("Casa"));
    oltre.replace("\"FALSO\"\r\n3\r\n", "\"FALSO\"\r\n9\r\n");
    const struct {
        const char* caso;
        QByteArray stato, corpo;
        bool stallo;
        const char* testo;
    } casi[] = {
        {"404", "404 Not Found", "<html>404</html>", false, "Impossibile scaricare il file: il server ha risposto 404 Not Found."},
        {"500", "500 Internal Server Error", "oops", false, "il server ha risposto 500 Internal Server Error."},
        {"html", "200 OK", "<html><body>Odds of the week</body></html>", false, "non è un gruppo di quote valido"},
        {"oversize", "200 OK", QByteArray(cq::massimo_settimanale + 1, 'x'), false, "troppo grande"},
        {"stall", "200 OK", {}, true, "non risponde"},
        {"quote in a name", "200 OK", virgolette, false, "non è un gruppo di quote valido"},
        {"N beyond its lines", "200 OK", oltre, false, "non è un gruppo di quote valido"},
    };
    impostazioni(1);
    const auto sistemi = prova_agg::istantanea(dir.filePath("sistemi"));
    const QByteArray qorv_dat = leggi("qorv.dat");
    for (const auto& c : casi) {
        server.stato = c.stato;
        server.corpo = c.corpo;
        server.stallo = c.stallo;
        risposte.ricevuti.clear();
        scarica(w);
        ASSERT_EQ(risposte.ricevuti.size(), 2) << c.caso;
        EXPECT_TRUE(risposte.ricevuti[1].testo.contains(c.testo)) << c.caso << ": " << risposte.ricevuti[1].testo.toStdString();
        EXPECT_FALSE(risposte.ricevuti[1].testo.contains("connessione")) << c.caso << ": the server was reached";
        EXPECT_EQ(prova_agg::istantanea(dir.filePath("sistemi")), sistemi) << c.caso;
        EXPECT_EQ(leggi("qorv.dat"), qorv_dat) << c.caso;
        EXPECT_TRUE(w->gruppo() == prima) << c.caso;
        EXPECT_FALSE(Registry::instance().loaded(finestre::form_qorv2::id)) << c.caso;
    }
    // In English the server's answer is said the same way.
    vm::programma::stato().lingua = "inglese";
    server.stato = "404 Not Found";
    server.corpo = "<html>404</html>";
    server.stallo = false;
    risposte.ricevuti.clear();
    scarica(w);
    vm::programma::stato().lingua = "italiano";
    ASSERT_EQ(risposte.ricevuti.size(), 2);
    EXPECT_EQ(risposte.ricevuti[1].testo, "The file could not be downloaded: the server answered 404 Not Found.");
}

// An answer that comes while a panel is open opens nothing and stores nothing.
TEST_F(FormQorv1Scarico, AnAnswerOverAnOpenPanelChangesNothing) {
    form_qorv1* w = apri();
    server.corpo = cq::scrivi_gruppo(settimana("Casa"));
    vm::file::attendi_scritture();  // the list the start writes when none is there, on the disk
    const QByteArray qorv_dat = leggi("qorv.dat");
    QTest::mouseClick(w->Command18, Qt::LeftButton);
    w->cmdrinomina_Click();
    // The panel holds the rest of the window, the download button with it, until it closes.
    ASSERT_TRUE(utente::attendi([&] { return risposte.ricevuti.size() == 2; }, QStringLiteral("the answer's message"), 10000));
    EXPECT_FALSE(w->Command18->isEnabled());
    EXPECT_TRUE(risposte.ricevuti[1].testo.contains("pannello"));
    EXPECT_FALSE(QFile::exists(settimanale()));
    EXPECT_EQ(leggi("qorv.dat"), qorv_dat);
    EXPECT_EQ(w->MSFlexGrid2->Rows(), 2);
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    EXPECT_TRUE(w->Command18->isEnabled()) << "the panel closed, the download button is back";
}

// No: nothing is asked of the server.
TEST_F(FormQorv1Scarico, NoAsksNothingOfTheServer) {
    form_qorv1* w = apri();
    risposte.risposta = QMessageBox::No;
    QTest::mouseClick(w->Command18, Qt::LeftButton);
    EXPECT_TRUE(w->Command18->isEnabled());
    EXPECT_TRUE(server.percorsi.isEmpty());
}

// With no download address in velmar.ini the button says so, in the user's language, without the
// question and without a download.
TEST_F(FormQorv1Scarico, WithoutAnAddressTheButtonSaysSoAndAsksNothing) {
    QFile f(file("velmar.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QString testo = QString::fromUtf8(f.readAll());
    testo.replace(QRegularExpression("download=[^\n]*"), "download=");
    f.resize(0);
    f.write(testo.toUtf8());
    f.close();
    form_qorv1* w = apri();
    vm::file::attendi_scritture();  // the list the start writes when none is there, on the disk
    const QByteArray qorv_dat = leggi("qorv.dat");
    for (const char* lingua : {"italiano", "inglese"}) {
        vm::programma::stato().lingua = lingua;
        risposte.ricevuti.clear();
        QTest::mouseClick(w->Command18, Qt::LeftButton);
        ASSERT_EQ(risposte.ricevuti.size(), 1) << lingua;
        EXPECT_EQ(risposte.ricevuti[0].testo.toStdString(),
                  std::string(lingua) == "italiano"
                      ? "Nessun indirizzo di aggiornamento è impostato: scriverlo alla voce download del gruppo [indirizzi] di velmar.ini."
                      : "No update address is set: write it as the download entry of the [indirizzi] group of velmar.ini.");
        EXPECT_TRUE(w->Command18->isEnabled());
    }
    vm::programma::stato().lingua = "italiano";
    EXPECT_TRUE(server.percorsi.isEmpty());
    EXPECT_EQ(leggi("qorv.dat"), qorv_dat);
    EXPECT_EQ(w->MSFlexGrid2->Rows(), 2);
}

// With a football-data file of coming matches named as the weekly source, the group is its
// matches without a result with the first ten bookmakers that give them odds; a bad file is named
// by its line and nothing is stored.
TEST_F(FormQorv1Scarico, AFootballDataSourceGivesTheGroupOfItsComingMatches) {
    // The shipped source of the weekly odds, served by the test's server in place of its host.
    QFile spedito(QStringLiteral(VELMAR_PROGRAM_DIR "/velmar.ini"));
    ASSERT_TRUE(spedito.open(QIODevice::ReadOnly));
    const auto fonte = QRegularExpression("\nquote_settimanali=([^\n]*)").match(QString::fromUtf8(spedito.readAll()));
    ASSERT_TRUE(fonte.hasMatch());
    const QString percorso = QUrl(fonte.captured(1)).path();
    ASSERT_FALSE(percorso.isEmpty()) << fonte.captured(1).toStdString();
    QFile f(file("velmar.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QString testo = QString::fromUtf8(f.readAll());
    testo.replace(QRegularExpression("\ndownload=[^\n]*"), "\ndownload=\nquote_settimanali=" + server.indirizzo() + percorso);
    f.resize(0);
    f.write(testo.toUtf8());
    f.close();
    QFile csv(QStringLiteral(VELMAR_SOURCE_DIR "/tests/core/companion/dati/fixtures_2024-05.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray partite = csv.readAll();
    form_qorv1* w = apri();

    server.corpo = QByteArray(partite).replace(",2.15,3.8,3,", ",2.15,3.8,tre,");
    risposte.ricevuti.clear();
    scarica(w);
    ASSERT_EQ(risposte.ricevuti.size(), 2);
    EXPECT_TRUE(risposte.ricevuti[1].testo.contains("riga 2: quota non valida: tre")) << risposte.ricevuti[1].testo.toStdString();
    EXPECT_FALSE(QFile::exists(settimanale()));

    // two files joined: a byte-order mark at the start of line 3 (Coventry-Ipswich, E1) is no
    // part of its series, and the group saved reads back as the window shows it
    server.corpo = partite;
    server.corpo.insert(server.corpo.indexOf('\n', server.corpo.indexOf('\n') + 1) + 1, "\xEF\xBB\xBF");
    scarica(w);
    EXPECT_EQ(server.percorsi.last(), percorso);
    QFile salvato(settimanale());
    ASSERT_TRUE(salvato.open(QIODevice::ReadOnly));
    const cq::GruppoQuote g = cq::leggi_gruppo(salvato.readAll());
    ASSERT_EQ(g.righe.size(), 12);
    EXPECT_EQ(g.righe[0].testi[1], "Coventry");
    EXPECT_EQ(g.righe[0].testi[0], "UK2");
    EXPECT_EQ(g.righe, w->gruppo().righe);
    const char* nomi[] = {"Bet365", "Bwin", "Pinnacle", "William Hill", "VC Bet"};   // bookmakers, no aggregate
    for (int b = 0; b < cq::numero_bookmaker; ++b) EXPECT_EQ(g.bookmaker[b].nome, b < 5 ? nomi[b] : "") << b;
    EXPECT_EQ(g.righe.last().quota(1), "2,15");
    EXPECT_EQ(w->Tag, cq::nome_settimanale(QDate::currentDate()));
    EXPECT_TRUE(Registry::instance().loaded(finestre::form_qorv2::id)) << "the advantage table opens";
}

// The question names what is fetched and from where, in the user's language, the address without
// a password; answered No, nothing is fetched.
TEST_F(FormQorv1Scarico, TheQuestionSaysWhatIsFetchedAndFromWhere) {
    const QString dati = server.indirizzo() + "/fixtures.csv";
    QUrl indirizzo(dati);
    indirizzo.setUserName("utente");
    indirizzo.setPassword("segreta");
    const QString con_password = indirizzo.toString();
    form_qorv1* w = apri();
    risposte.risposta = QMessageBox::No;
    const struct {
        const char* lingua;
        QString fonte, atteso;
    } casi[] = {
        {"italiano", {}, "Aggiornamento Dati ogni Martedì\nVerrà scaricato il gruppo di quote della settimana da:\n" +
                             server.indirizzo() + "/download/vantaggio.qorv\nContinuare?"},
        {"inglese", {}, "Data updated every Tuesday\nThe week's group of odds will be downloaded from:\n" + server.indirizzo() +
                            "/download/vantaggio.qorv\nContinue?"},
        {"italiano", con_password, "Verranno scaricate le quote delle partite in programma da:\n" + dati + "\nContinuare?"},
        {"inglese", con_password, "The odds of the coming matches will be downloaded from:\n" + dati + "\nContinue?"},
    };
    for (const auto& c : casi) {
        if (!c.fonte.isEmpty()) {
            QFile f(file("velmar.ini"));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            QString testo = QString::fromUtf8(f.readAll());
            testo.replace(QRegularExpression("\ndownload=[^\n]*"), "\ndownload=\nquote_settimanali=" + c.fonte);
            f.resize(0);
            f.write(testo.toUtf8());
        }
        vm::programma::stato().lingua = c.lingua;
        risposte.ricevuti.clear();
        QTest::mouseClick(w->Command18, Qt::LeftButton);
        ASSERT_EQ(risposte.ricevuti.size(), 1) << c.lingua;
        EXPECT_EQ(risposte.ricevuti[0].testo.toStdString(), c.atteso.toStdString());
        EXPECT_FALSE(risposte.ricevuti[0].testo.contains("segreta"));
    }
    vm::programma::stato().lingua = "italiano";
    EXPECT_TRUE(server.percorsi.isEmpty());
}
