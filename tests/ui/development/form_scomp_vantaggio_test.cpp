// The development window's odds panel and its economic-advantage development: a double click on
// a match, name completion, key filters, confirmation and red dots; "SVE" applied to the bets in
// force, its money, its cancel, and a saved development reopened with it.
#include "core/development/file_sviluppo.h"
#include "core/development/record_scommessa.h"
#include "core/filters/tabelle_and_link.h"
#include "printing/recording.h"
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "ui/development/form_scomp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace finestre = vm::ui::shell::finestre;
namespace sv = vm::sviluppo;

using vm::ui::Registry;
using vm::ui::sviluppo::form_scomp;
using vm::ui::sviluppo::PartitaScomposizione;

namespace {

class FormScompVantaggio : public ProgrammaDiProva {
protected:
    void TearDown() override {
        Registry::instance().unload(finestre::form_scomp::id);
        vm::filtri::azzera_filtri();
        smaltisci();
        ProgrammaDiProva::TearDown();
    }
    // n matches at odds 1,50, codes 0040, 0039, ... downwards.
    form_scomp* apri(int n, const char* lingua = "italiano") {
        if (!vm::ui::shell::principale() && !entra_nel_programma(dir, lingua)) return nullptr;
        Registry::instance().unload(finestre::form_scomp::id);
        w = qobject_cast<form_scomp*>(vm::ui::shell::mostra_figlia(finestre::form_scomp::id));
        if (!w) return nullptr;
        w->carica_quote();
        std::vector<PartitaScomposizione> v;
        for (int i = 0; i < n; ++i)
            v.push_back({i + 1, QString::number(100 + i), QString("%1").arg(40 - i, 4, 10, QChar('0')),
                         QString("Casa%1-Fuori%1").arg(i + 1), "Serie A", "1,50", 3, "ca2023.mdb", 10});
        w->carica_partite_sviluppo(v);
        return w;
    }
    void spunta_solo(int k) {
        for (int g = 0; g < 12; ++g) {
            QCheckBox* c = w->Check1[size_t(g)];
            if (c->isEnabled() && c->isChecked() != (g + 2 == k)) QTest::mouseClick(c, Qt::LeftButton);
        }
    }
    // The panel of a row filled slot by slot (0..9: name, odds) and confirmed.
    void quote_riga(int riga, const std::vector<std::tuple<int, QString, QString>>& voci) {
        QTest::mouseDClick(w->lbldesc[size_t(riga)], Qt::LeftButton);
        ASSERT_FALSE(w->Framequote->isHidden());
        for (const auto& [s, nome, quota] : voci) {
            w->txtqorv[size_t(s)]->setText(nome);
            w->txtquota[size_t(s)]->setText(quota);
        }
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        ASSERT_TRUE(w->Framequote->isHidden()) << ultimo().toStdString();
    }
    QString ultimo() const { return risposte.ricevuti.isEmpty() ? QString() : risposte.ricevuti.back().testo; }
    bool punto(int riga) const { return !w->ShapeSVE[size_t(riga)]->isHidden(); }

    form_scomp* w = nullptr;
};

} // namespace

TEST_F(FormScompVantaggio, OddsPanelCompletesNamesFiltersKeysAndConfirms) {
    ASSERT_NE(apri(4), nullptr);
    QTest::mouseDClick(w->lbldesc[0], Qt::LeftButton);
    EXPECT_TRUE(w->Framequote->isHidden());
    QTest::mouseDClick(w->lbldesc[2], Qt::LeftButton);
    if (!qEnvironmentVariable("VM_GRAB_DIR").isEmpty())
        w->grab().save(qEnvironmentVariable("VM_GRAB_DIR") + "/form_scomp_quote_italiano.png");
    ASSERT_FALSE(w->Framequote->isHidden());
    EXPECT_EQ(w->partita_quote(), 2);
    EXPECT_EQ(w->lblpartita->text(), "Casa2-Fuori2");
    EXPECT_EQ(w->txtqorv[0]->text(), "");  // a new folder: ten unnamed slots
    EXPECT_TRUE(QFile::exists(file("qorv3.dat")));

    // Completion: "sn" suggests Snai with "ai" selected; a backspace leaves "S" and stops it.
    QLineEdit* nome = w->txtqorv[0];
    QTest::keyClicks(nome, "sn");
    EXPECT_EQ(nome->text(), "Snai");
    EXPECT_EQ(nome->selectedText(), "ai");
    QTest::keyClick(nome, 'a');
    EXPECT_EQ(nome->text(), "Snai");
    EXPECT_EQ(nome->selectedText(), "i");
    nome->setText(QString());
    QTest::keyClicks(nome, "sn");
    QTest::keyClick(nome, Qt::Key_Backspace);
    EXPECT_EQ(nome->text(), "S");
    QTest::keyClicks(nome, ".-");
    EXPECT_EQ(nome->text(), "S");
    QTest::keyClick(nome, 'n');
    EXPECT_EQ(nome->text(), "Snai");
    // Up and Down move through the known names, the box as it was.
    QTest::keyClick(nome, Qt::Key_Down);
    QTest::keyClick(nome, Qt::Key_Down);
    EXPECT_EQ(w->List1->currentRow(), 2);
    QTest::keyClick(nome, Qt::Key_Up);
    EXPECT_EQ(w->List1->currentRow(), 1);
    EXPECT_EQ(nome->text(), "Snai");
    // Codes take digits only; odds take digits and a comma, a point typed as a comma.
    w->txtcod[0]->clear();
    QTest::keyClicks(w->txtcod[0], "1a2");
    EXPECT_EQ(w->txtcod[0]->text(), "12");
    w->txtquota[0]->clear();
    QTest::keyClicks(w->txtquota[0], "2.5x");
    EXPECT_EQ(w->txtquota[0]->text(), "2,5");

    // Odds without a name are refused; the panel stays with its entries.
    w->txtquota[1]->setText("1,5");
    QTest::mouseClick(w->Command6, Qt::LeftButton);
    EXPECT_EQ(ultimo(), "Inserire nome bookmaker.");
    EXPECT_FALSE(w->Framequote->isHidden());
    EXPECT_EQ(w->txtquota[0]->text(), "2,50");
    w->txtqorv[1]->setText("Eurobet");
    QTest::mouseClick(w->Command6, Qt::LeftButton);
    EXPECT_TRUE(w->Framequote->isHidden());
    EXPECT_FLOAT_EQ(w->partite().quote_bookmaker[2][1], 2.5f);
    EXPECT_FLOAT_EQ(w->partite().quote_bookmaker[2][2], 1.5f);
    EXPECT_FLOAT_EQ(w->partite().codici_bookmaker[2][1], 12.0f);
    EXPECT_TRUE(punto(2));
    EXPECT_FALSE(punto(1));
    EXPECT_EQ(leggi("qorv.dat"), leggi("qorv3.dat"));
    EXPECT_TRUE(leggi("qorv3.dat").startsWith("\"Snai\",1\r\n\"Eurobet\",1\r\n\"\",1\r\n"));

    // Sorted by code the match moves to row 3: its dot and its odds go with it.
    w->cmdord_Click(0);
    EXPECT_EQ(w->lbldesc[3]->text(), "Casa2-Fuori2");
    EXPECT_TRUE(punto(3));
    EXPECT_FALSE(punto(2));
    QTest::mouseDClick(w->lbldesc[3], Qt::LeftButton);
    EXPECT_EQ(w->txtquota[0]->text(), "2,50");
    EXPECT_EQ(w->txtcod[0]->text(), "0012");
    EXPECT_EQ(w->txtqorv[1]->text(), "Eurobet");
    // One bookmaker left: the dot goes.
    w->txtquota[1]->setText("0");
    QTest::mouseClick(w->Command6, Qt::LeftButton);
    EXPECT_FALSE(punto(3));
    // "Annulla" stores nothing.
    QTest::mouseDClick(w->lbldesc[3], Qt::LeftButton);
    w->txtquota[1]->setText("4,00");
    QTest::mouseClick(w->Command7, Qt::LeftButton);
    EXPECT_TRUE(w->Framequote->isHidden());
    EXPECT_FLOAT_EQ(w->partite().quote_bookmaker[2][2], 0.0f);
}

TEST_F(FormScompVantaggio, TheTwentiethRowHasItsDot) {
    ASSERT_NE(apri(20), nullptr);
    quote_riga(20, {{0, "Snai", "2,00"}, {1, "Eurobet", "2,10"}});
    EXPECT_TRUE(punto(20));
}

TEST_F(FormScompVantaggio, EconomicAdvantageOverTheBetsInForceThenCancelled) {
    ASSERT_NE(apri(4), nullptr);
    spunta_solo(2);
    w->cmbScomm->setCurrentIndex(w->cmbScomm->findText("2,00"));
    w->cmbtassap->setCurrentIndex(5);
    w->cmbbonus->setCurrentIndex(w->cmbbonus->findText("10,00"));
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    EXPECT_TRUE(ultimo().startsWith("Per applicare lo Sviluppo a Vantaggio Economico si devono impostare almeno\n2 quote"));
    EXPECT_FALSE(w->sve_applicato());

    // Snai 2,00 everywhere; Eurobet 5,00 on match 1, 1,00 elsewhere.
    for (int r = 1; r <= 4; ++r) quote_riga(r, {{0, "Snai", "2,00"}, {1, "Eurobet", r == 1 ? "5,00" : "1,00"}});
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    ASSERT_TRUE(w->sve_applicato());
    EXPECT_EQ(w->Command5->text(), "Annulla SVE");
    EXPECT_EQ(w->nomi_bookmaker_sve()[1], "Snai");
    EXPECT_FALSE(w->cmbtassap->isEnabled());
    EXPECT_EQ(w->cmbtassap->currentText(), "5");
    const sv::Sviluppo& s = *w->sviluppo();
    EXPECT_EQ(s.bookmaker(2, 1), 2);  // {1,2}: 5,00 beats 4,00
    EXPECT_TRUE(s.riga0(2, 1).trimmed().endsWith("#5,00#2,1#02"));
    EXPECT_EQ(s.bookmaker(2, 4), 1);  // {2,3}: 4,00
    // Wins without the window's bonus; the total to pay keeps the tax.
    EXPECT_EQ(w->lblvinmin->text(), "8,00");
    EXPECT_EQ(w->lblvinmax->text(), "10,00");
    EXPECT_EQ(w->lbltotoalescomm[0]->text(), "12,60");
    EXPECT_EQ(w->lblvinmaxott->text(), "54,00");
    w->cmbbonus->setCurrentIndex(w->cmbbonus->findText("20,00"));
    EXPECT_EQ(w->lblvinmaxott->text(), "54,00");
    EXPECT_EQ(s.bookmaker(2, 1), 2);

    // Saved meanwhile: the tax and the state go to the file.
    const std::filesystem::path salvato = (dir.path() + "/prova.dat").toStdString();
    ASSERT_TRUE(w->scrivi_dati(salvato));
    const sv::FileSviluppo f = sv::carica_file_sviluppo(salvato);
    EXPECT_EQ(f.liste[2], 5);
    EXPECT_EQ(f.sve, "Annulla SVE");

    // Cancel: the tax list back and enabled, the bets developed anew with the bonus again.
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    EXPECT_FALSE(w->sve_applicato());
    EXPECT_EQ(w->Command5->text(), "SVE");
    EXPECT_TRUE(w->cmbtassap->isEnabled());
    EXPECT_EQ(w->cmbtassap->currentIndex(), 5);
    EXPECT_FALSE(w->sviluppo()->bookmaker(2, 1));
    EXPECT_DOUBLE_EQ(w->sviluppo()->quota(2, 1), 2.25);
    EXPECT_EQ(w->lblvinmaxott->text(), "32,40");  // 6 x 2 x 2,25 x 1,20

    // The set in force: filtered bets only; under a reduction, the reduced ones.
    w->imposta_filtro([](const sv::Sviluppo& sv_, sv::Gruppi g) {
        return std::optional<sv::Filtrate>(sv::filtra(sv_, g, [](std::uint32_t partite) { return (partite & 2u) != 0; }));
    });
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    EXPECT_EQ(w->lblscomgen->text(), "3");
    EXPECT_EQ(w->sviluppo()->bookmaker(2, 1), 2);
    EXPECT_FALSE(w->sviluppo()->bookmaker(2, 4));
    EXPECT_EQ(w->lblvinmin->text(), "10,00");
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    w->imposta_riduzione([](const sv::Sviluppo&, const sv::InVigore&) { return std::optional<sv::Ridotte>(sv::Ridotte{2, {4}}); });
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    EXPECT_EQ(w->sviluppo()->bookmaker(2, 4), 1);
    EXPECT_FALSE(w->sviluppo()->bookmaker(2, 1));
    EXPECT_EQ(w->lblvinmin->text(), "8,00");
    EXPECT_EQ(w->lblvinmax->text(), "8,00");
    // New ticks develop the bets anew: the development is withdrawn.
    QTest::mouseClick(w->Check1[1], Qt::LeftButton);
    EXPECT_FALSE(w->sve_applicato());
    EXPECT_TRUE(w->cmbtassap->isEnabled());

    // The saved development reopens with the choice made again and its tax.
    Registry::instance().unload(finestre::form_scomp::id);
    w = qobject_cast<form_scomp*>(vm::ui::shell::mostra_figlia(finestre::form_scomp::id));
    ASSERT_NE(w, nullptr);
    w->carica_quote();
    w->apri_sviluppo(f);
    EXPECT_TRUE(w->sve_applicato());
    EXPECT_EQ(w->cmbtassap->currentIndex(), 5);
    EXPECT_EQ(w->sviluppo()->bookmaker(2, 1), 2);
    EXPECT_EQ(w->lbltotoalescomm[0]->text(), "12,60");
    EXPECT_TRUE(punto(1));
}

TEST_F(FormScompVantaggio, PanelAndAppliedStateInEnglish) {
    ASSERT_NE(apri(3, "inglese"), nullptr);
    spunta_solo(2);
    const QString cartella = qEnvironmentVariable("VM_GRAB_DIR");
    for (int r = 1; r <= 3; ++r) quote_riga(r, {{0, "Snai", "2,00"}, {1, "Eurobet", "1,90"}});
    QTest::mouseDClick(w->lbldesc[1], Qt::LeftButton);
    EXPECT_EQ(w->lblnum[0]->text(), "Bookmaker 1");
    if (!cartella.isEmpty()) w->grab().save(cartella + "/form_scomp_quote_inglese.png");
    QTest::mouseClick(w->Command7, Qt::LeftButton);
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    EXPECT_EQ(w->Command5->text(), "Cancel EAD") << ultimo().toStdString();
    if (!cartella.isEmpty()) w->grab().save(cartella + "/form_scomp_sve_inglese.png");
    // The refusal in English, line by line.
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    QTest::mouseDClick(w->lbldesc[2], Qt::LeftButton);
    w->txtquota[1]->setText("0");
    QTest::mouseClick(w->Command6, Qt::LeftButton);
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    EXPECT_TRUE(ultimo().startsWith("To apply the Economic-Advantage Development you must enter at least\n2 odds for every match."));
}

// "Snai" takes every bet of 8 matches (2,00 each): its 21% is inside the product, 2^8 x 1,21 =
// 309,76, and the window's 10% bonus is not added on top. The card shows the bookmaker lines and
// the printout its label and odds; once cancelled, neither.
TEST_F(FormScompVantaggio, TheViewerAndThePrintoutShowTheBookmakerUntilCancelled) {
    vm::print::RecordingScope scopo;
    ASSERT_NE(apri(8), nullptr);
    spunta_solo(8);
    w->cmbScomm->setCurrentIndex(w->cmbScomm->findText("2,00"));
    w->cmbbonus->setCurrentIndex(w->cmbbonus->findText("10,00"));
    for (int r = 1; r <= 8; ++r) quote_riga(r, {{0, "Snai", "2,00"}, {1, "Eurobet", "1,50"}});
    auto vedi = [&] {
        QTest::mouseClick(w->cmdsviluppo[0], Qt::LeftButton);
        EXPECT_TRUE(w->pctvisualizzazione->isVisible());
        const QStringList carta{w->lblquotatot->text(), w->lblvalore->text(), w->lblqorv->text(), w->lblqorv2->text()};
        const bool righe = w->Label22->isVisible() && w->lblqorv->isVisible() && w->Label26->isVisible() && w->lblqorv2->isVisible();
        QTest::mouseClick(w->cmdescivis, Qt::LeftButton);
        return std::make_pair(carta, righe);
    };
    auto stampa = [&] {
        scopo.recording().clear();
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        w->Option1[2]->setChecked(true);  // "Sviluppo Scommesse"
        QTest::mouseClick(w->cmdstampa, Qt::LeftButton);
        QStringList testi;
        for (const auto& op : scopo.recording().of(vm::print::RecordedOp::Kind::Text)) testi << op.text;
        return testi;
    };

    QTest::mouseClick(w->Command5, Qt::LeftButton);
    ASSERT_TRUE(w->sve_applicato());
    const auto [carta, righe] = vedi();
    EXPECT_EQ(carta, (QStringList{"309,76", "619,52 €", "Snai", "21%"}));
    EXPECT_TRUE(righe);
    const QStringList testi = stampa();
    EXPECT_TRUE(testi.contains("Snai (21%)"));
    EXPECT_TRUE(testi.contains("Quota Tot. 309,76"));
    EXPECT_TRUE(testi.contains("Vincita € 619,52"));
    EXPECT_EQ(testi.count("2,00"), 8);  // the bookmaker's odds of each match

    QTest::mouseClick(w->Command5, Qt::LeftButton);
    ASSERT_FALSE(w->sve_applicato());
    const auto [dopo, righe_dopo] = vedi();
    EXPECT_EQ(dopo.mid(0, 2), (QStringList{"25,63", "56,39 €"}));  // 2 x 1,5^8 x 1,10
    EXPECT_FALSE(righe_dopo);
    const QStringList senza = stampa();
    EXPECT_FALSE(senza.contains("Snai (21%)"));
    EXPECT_FALSE(senza.contains("Snai"));
    EXPECT_TRUE(senza.contains("Vincita € 56,39"));
    EXPECT_EQ(senza.count("2,00"), 0);
}
