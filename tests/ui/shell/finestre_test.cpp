// Every window and procedure the main program names (menus, mostra_figlia, calls between windows)
// resolves to a declared window and a procedure of its class; pending windows are reachable only
// through disabled items.
#include "support/ui/catalogo.h"
#include "support/ui/programma.h"
#include "ui/common/registry.h"
#include "ui/shell/MDIForm1.h"
#include "ui/shell/avvio.h"
#include "ui/shell/finestre.h"
#include "ui/shell/frmSplash.h"
#include "ui/shell/principale.h"

#include <QPushButton>
#include <QTest>

using vm::ui::Catalogo;
using vm::ui::IdFinestra;
using vm::ui::Procedura;
using vm::ui::Registry;

namespace {

class frmprova_catalogo : public QWidget {
    Q_OBJECT
public:
    frmprova_catalogo() {
        for (const char* n : {"cmdApri", "cmdSpento", "cmdPronto"}) (new QPushButton(this))->setObjectName(n);
        findChild<QPushButton*>("cmdSpento")->setEnabled(false);
    }
    Q_INVOKABLE void iniz(int) {}
};
constexpr IdFinestra kProva{"frmprova_catalogo"};
constexpr IdFinestra kFantasma{"frmfantasma"};                      // listed as built, never declared
constexpr IdFinestra kInAttesa{"frmfutura", vm::ui::in_attesa};       // pending
constexpr IdFinestra kFuori{"frmaltrove"};                          // in no catalogue

bool scrivi_file(const QString& percorso, const QByteArray& dati) {
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write(dati) == dati.size();
}

class Finestre : public ProgrammaDiProva {
protected:
    vm::ui::shell::MDIForm1* entra() {
        vm::ui::shell::avvia_programma_principale(dir.path());
        auto* s = Registry::instance().find<vm::ui::shell::frmSplash>(vm::ui::shell::finestre::frmSplash::id);
        if (!s) return nullptr;
        QTest::mouseClick(s->Command1, Qt::LeftButton);
        smaltisci();
        return vm::ui::shell::principale();
    }
};

} // namespace

VM_REGISTER_WINDOW(frmprova_catalogo);

TEST_F(Finestre, EveryNameOfTheMainProgramResolves) {
    ASSERT_NE(entra(), nullptr);
    EXPECT_EQ(verifica_catalogo(vm::ui::shell::catalogo()), QStringList());
    // the catalogue lists what its header defines, and only catalogue headers define ids
    EXPECT_EQ(confronta_catalogo(vm::ui::shell::catalogo(), VELMAR_SOURCE_DIR "/src/ui/shell/finestre.h"), QStringList());
    EXPECT_EQ(id_fuori_dai_cataloghi(VELMAR_SOURCE_DIR "/src"), QStringList());
    // and no window's procedure is run by a name the catalogue does not hold
    EXPECT_EQ(chiamate_per_nome(VELMAR_SOURCE_DIR "/src"), QStringList());
}

// The check itself: a catalogue with one fault of each kind reports each, and nothing else.
TEST_F(Finestre, TheCheckReportsEachFaultOfACatalogue) {
    Catalogo c;
    c.finestre = {kProva, kFantasma, kInAttesa, IdFinestra{"frmprova_catalogo_dichiarata", vm::ui::in_attesa}};
    Registry::instance().declare("frmprova_catalogo_dichiarata", &QWidget::staticMetaObject, [] { return new QWidget; });
    c.procedure = {
        descrivi(Procedura<int>{kProva, "iniz"}),               // holds
        descrivi(Procedura<>{kProva, "iniz"}),                  // wrong arity
        descrivi(Procedura<QString>{kProva, "iniz"}),           // wrong type
        descrivi(Procedura<>{kProva, "inesistente"}),           // no such procedure
        descrivi(Procedura<>{kInAttesa, "iniz_futura"}),        // pending: not checked yet
        descrivi(Procedura<>{kFuori, "iniz"}),                  // window not listed
    };
    c.accessi = {
        {kProva, "cmdApri", {kInAttesa}},   // enabled, opens a pending window
        {kProva, "cmdSpento", {kInAttesa}}, // disabled: holds
        {kProva, "cmdPronto", {kProva}},    // opens a built window: holds
        {kProva, "cmdFantasma", {kFantasma}},
        {kProva, "cmdPronto", {kFuori}},
    };
    EXPECT_EQ(verifica_catalogo(c), QStringList({
                                        "frmfantasma: not declared",
                                        "frmprova_catalogo_dichiarata: declared, but listed as pending",
                                        "frmprova_catalogo.iniz(): no such procedure",
                                        "frmprova_catalogo.iniz(QString): no such procedure",
                                        "frmprova_catalogo.inesistente(): no such procedure",
                                        "frmaltrove.iniz(): window not in the catalogue",
                                        "frmprova_catalogo.cmdApri: enabled, but opens a window that is not there",
                                        "frmprova_catalogo.cmdFantasma: no such control",
                                        "frmprova_catalogo.cmdPronto: opens frmaltrove, not in the catalogue",
                                        "frmprova_catalogo.cmdPronto: enabled, but opens a window that is not there",
                                    }));
    EXPECT_FALSE(vm::ui::form_caricata(kProva));  // made for the check, unloaded after it
}

// A menu item enabled while its window is pending is caught on the real main window.
TEST_F(Finestre, AnEnabledItemOfAPendingWindowFailsTheCheck) {
    vm::ui::shell::MDIForm1* m = entra();
    ASSERT_NE(m, nullptr);
    // Every window of the program is built now: a pending one is made up for the check.
    static constexpr IdFinestra in_arrivo{"frmInArrivo", vm::ui::in_attesa};
    Catalogo c = vm::ui::shell::catalogo();
    c.finestre.push_back(in_arrivo);
    c.accessi.push_back({vm::ui::shell::finestre::MDIForm1::id, QStringLiteral("mnuAlta"), {in_arrivo}});
    m->voce("mnuAlta")->setEnabled(false);
    EXPECT_EQ(verifica_catalogo(c), QStringList());
    m->voce("mnuAlta")->setEnabled(true);
    EXPECT_EQ(verifica_catalogo(c), QStringList({"MDIForm1.mnuAlta: enabled, but opens a window that is not there"}));
}

// The catalogue reader finds what a header defines and tells a constant holding another name.
TEST(CatalogoScritto, ReadsWindowsAndProceduresOfAHeader) {
    QTemporaryDir d;
    ASSERT_TRUE(scrivi_file(d.filePath("finestre.h"), "namespace vm::ui::x::finestre {\n"
            "namespace frmuno {\n"
            "inline constexpr IdFinestra id{\"frmuno\"};\n"
            "inline constexpr Procedura<int, QString> vai{id, \"vai\"};\n"
            "inline constexpr Procedura<> torna{id, \"ritorna\"};\n"
            "} // namespace frmuno\n"
            "namespace frmdue {  // pending\n"
            "inline constexpr IdFinestra id{\"frmtre\", in_attesa};\n"
            "}\n"
            "}\n"));
    const CatalogoScritto c = leggi_catalogo(d.filePath("finestre.h"));
    EXPECT_EQ(c.finestre, QStringList({"frmuno", "frmtre"}));
    EXPECT_EQ(c.procedure, QStringList({"frmuno.vai(int,QString)", "frmuno.ritorna()"}));
    EXPECT_EQ(c.errori, QStringList({"frmuno::torna holds ritorna", "frmdue::id holds frmtre"}));
}

// A procedure run by a written name is found; a call through a catalogue id or a lambda is not.
TEST(CatalogoScritto, FindsAProcedureRunByAWrittenName) {
    QTemporaryDir d;
    QDir().mkpath(d.filePath("ui/x"));
    ASSERT_TRUE(scrivi_file(d.filePath("ui/x/a.cpp"), "void a(QWidget* s, QWidget* w) {\n"
            "    QMetaObject::invokeMethod(s, \"fase_ricerca\", Q_ARG(int, 1));\n"
            "    QMetaObject::invokeMethod(w, [] {}, Qt::QueuedConnection);\n"
            "    QMetaObject::invokeMethod(w, p.nome, Qt::DirectConnection);\n"
            "}\n"));
    EXPECT_EQ(chiamate_per_nome(d.path()), QStringList({d.filePath("ui/x/a.cpp") + ": fase_ricerca"}));
}

// None of the companion's windows is declared in the main program.
TEST_F(Finestre, NoWindowOfTheCompanionIsDeclared) {
    const CatalogoScritto compagno = leggi_catalogo(VELMAR_SOURCE_DIR "/src/ui/companion/finestre.h");
    EXPECT_TRUE(compagno.errori.isEmpty());
    ASSERT_TRUE(compagno.finestre.contains("form_qorv1"));
    const Catalogo& proprio = vm::ui::shell::catalogo();
    for (const QString& n : compagno.finestre) {
        const QByteArray nome = n.toLatin1();
        // a window both programs show is in both catalogues
        if (std::find(proprio.finestre.begin(), proprio.finestre.end(), IdFinestra{nome.constData()}) != proprio.finestre.end())
            continue;
        EXPECT_FALSE(Registry::instance().declared(IdFinestra{nome.constData()})) << nome.constData();
    }
}

#include "finestre_test.moc"
