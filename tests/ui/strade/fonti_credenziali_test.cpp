// A source whose address holds a name and a password, as a user meets it in Archivi > "Fonti dei
// Risultati...": typed in, it is kept in fonti.txt whole, the list shows it without its user part,
// and "Prova" fetches it with the credentials and names it without them.
#include "core/update/fonti.h"
#include "strada.h"
#include "support/server_http.h"
#include "ui/shell/finestre.h"
#include "ui/update/aggiornamento_online.h"
#include "ui/update/frmfonti.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace finestre = vm::ui::shell::finestre;
using vm::ui::aggiornamento::frmfonti;

namespace {

const QByteArray stagione_json = R"({"name": "Italian Serie A 2024/25", "matches": [
  {"round": "Matchday 1", "date": "2024-08-17", "team1": "AC Milan", "team2": "Hellas Verona FC", "score": {"ft": [2, 1]}}]}
)";

// Answers only a request that carries the name and password (Basic); 401 and the challenge
// otherwise.
class ServerProtetto : public ServerHttp {
public:
    int autorizzate = 0;

protected:
    void rispondi(QTcpSocket* s, const QByteArray& richiesta) override {
        if (!richiesta.contains("Authorization: Basic " + QByteArray("lettore:s3greta").toBase64()))
            return invia(s, "401 Unauthorized", "no", "WWW-Authenticate: Basic realm=\"fonti\"\r\n");
        ++autorizzate;
        invia(s, "200 OK", stagione_json);
    }
};

class StradaFontiProtette : public Strada {
protected:
    void SetUp() override {
        Strada::SetUp();
        vm::ui::aggiornamento::azzera_controllo();
    }
    void TearDown() override {
        vm::ui::Registry::instance().unload(finestre::frmfonti::id);
        Strada::TearDown();
    }
    ServerProtetto server;
};

} // namespace

TEST_P(StradaFontiProtette, TheListShowsAndTriesTheAddressWithoutItsUserPart) {
    vm::ui::shell::MDIForm1* m = entra_nel_programma(dir, GetParam());
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(utente::mostra(m));
    m->Timer1->stop();
    QFile::remove(file(vm::aggiornamento::nome_file_fonti));
    ASSERT_TRUE(voce_menu(m, "mnuarchivi", "mnufonti"));
    frmfonti* w = finestra_visibile<frmfonti>(finestre::frmfonti::id);
    ASSERT_NE(w, nullptr);

    const QString senza = server.indirizzo() + QStringLiteral("/2024-25/it.1.json");
    QString con = senza;
    con.insert(con.indexOf(QStringLiteral("//")) + 2, QStringLiteral("lettore:s3greta@"));
    ASSERT_TRUE(utente::clicca(w->txtindirizzo));
    ASSERT_TRUE(utente::scrivi(con));
    ASSERT_TRUE(utente::clicca(w->cmdaggiungi));
    EXPECT_EQ(leggi(vm::aggiornamento::nome_file_fonti), (con + '\n').toUtf8());  // kept whole
    ASSERT_EQ(w->grdfonti->rowCount(), 1);
    EXPECT_EQ(w->grdfonti->item(0, 0)->text(), senza);
    EXPECT_EQ(w->grdfonti->item(0, 0)->toolTip(), senza);

    ASSERT_TRUE(utente::clicca_in(w->grdfonti->viewport(), w->grdfonti->visualItemRect(w->grdfonti->item(0, 0)).center()));
    ASSERT_TRUE(utente::clicca(w->cmdprova));
    EXPECT_EQ(server.autorizzate, 1);
    EXPECT_TRUE(w->lblmessaggio->text().startsWith(senza + QStringLiteral(": A 2024/2025: "))) << w->lblmessaggio->text().toStdString();
    EXPECT_FALSE(w->lblmessaggio->text().contains(QStringLiteral("s3greta")));
    EXPECT_FALSE(w->lblmessaggio->toolTip().contains(QStringLiteral("lettore")));
    ASSERT_TRUE(utente::premi(Qt::Key_Escape));
}

VM_STRADA_IN_DUE_LINGUE(StradaFontiProtette);
