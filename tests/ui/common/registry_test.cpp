/*
 * Tests the registry that makes windows by name from a declared factory, keeps one instance until
 * it is unloaded, and runs procedures on it through Qt's meta-object. A window can also be made
 * ahead, tied to a holder object; the next get() takes it if language, declaration and holder are
 * still the same, else makes a new one. The registry and the program's language are shared by all
 * tests, so each test unloads its window and the counting helper restores what it changed.
 */
#include "ui/common/registry.h"

#include "core/programma/stato.h"

#include <QPointer>
#include <memory>
#include <QApplication>
#include <gtest/gtest.h>

namespace {
class frmprova : public QWidget {
    Q_OBJECT
public:
    int avviata = 0;
    QString passo;
    // Q_INVOKABLE puts the method in the meta-object, which is what lets it be called by name.
    Q_INVOKABLE void avvia() { ++avviata; }
    Q_INVOKABLE void imposta(int n, const QString& testo) { passo = testo + QString::number(n); }
};
constexpr vm::ui::IdFinestra kProva{"frmprova"};
constexpr vm::ui::Procedura<> kAvvia{kProva, "avvia"};
constexpr vm::ui::Procedura<int, QString> kImposta{kProva, "imposta"};
constexpr vm::ui::Procedura<> kMancante{kProva, "mancante"};
} // namespace
VM_REGISTER_WINDOW(frmprova);

TEST(Registry, CreatesOnFirstUseAndDestroysOnClose) {
    auto& r = vm::ui::Registry::instance();
    EXPECT_FALSE(vm::ui::form_caricata(kProva));
    QWidget* w = r.get(kProva);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(r.get(kProva), w);
    EXPECT_TRUE(vm::ui::form_caricata(kProva));
    r.unload(kProva);
    EXPECT_FALSE(vm::ui::form_caricata(kProva));
    EXPECT_EQ(r.get(vm::ui::IdFinestra{"sconosciuta"}), nullptr);
    // The declaration outlives the instance: the meta-object is still there after the unload.
    EXPECT_EQ(r.meta(kProva), &frmprova::staticMetaObject);
}

// A procedure runs on the loaded window with its typed arguments; an unloaded window or a name the
// window lacks runs nothing.
TEST(Registry, ChiamaRunsATypedProcedureOfTheLoadedWindow) {
    auto& r = vm::ui::Registry::instance();
    // Calling a procedure does not create the window; it returns false.
    EXPECT_FALSE(vm::ui::chiama(kAvvia));
    auto* w = r.get<frmprova>(kProva);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(vm::ui::chiama(kAvvia));
    EXPECT_TRUE(vm::ui::chiama(kImposta, 3, QStringLiteral("giornata ")));
    EXPECT_EQ(w->avviata, 1);
    EXPECT_EQ(w->passo, "giornata 3");
    EXPECT_FALSE(vm::ui::chiama(kMancante));
    // The signature is built from the template's types and matches a method taking const QString&,
    // which Qt normalizes to QString.
    EXPECT_EQ(kImposta.firma(), "imposta(int,QString)");
    EXPECT_EQ(kAvvia.firma(), "avvia()");
    r.unload(kProva);
}

namespace {
// A window counted as it is made, by a declaration that stands for frmprova's while it lives.
class FatteInAnticipo {
public:
    // The current declaration is copied before dichiara() replaces it, as members are initialized
    // before the constructor's body runs.
    FatteInAnticipo() : prima_(*vm::ui::Registry::instance().dichiarazione(kProva)) { dichiara(); }
    // The window goes first, then the old factory comes back. The replaced one captures this
    // object and must not stay registered after it is gone.
    ~FatteInAnticipo() {
        auto& r = vm::ui::Registry::instance();
        r.unload(kProva);
        r.declare("frmprova", prima_.meta, prima_.factory);
        vm::programma::stato().lingua = lingua_;
    }
    void dichiara() {
        // Same class, new factory: declaring again is enough to make a window prepared earlier
        // unfit, even though nothing else differs.
        vm::ui::Registry::instance().declare("frmprova", &frmprova::staticMetaObject, [this] {
            ++fatte;
            return new frmprova;
        });
    }
    int fatte = 0;

private:
    vm::ui::Registry::Dichiarazione prima_;
    QString lingua_ = vm::programma::stato().lingua;
};
} // namespace

// A window made ahead is the one the next use takes, made once; one made in another language, by
// a declaration since replaced, or whose holder is gone is not taken: the use makes its own.
TEST(Registry, AWindowMadeAheadIsTheOneTheNextUseTakesWhileItStillFits) {
    enum class Poi { niente, lingua, dichiarazione, custode };
    const struct {
        Poi poi;
        bool presa;
    } casi[] = {{Poi::niente, true}, {Poi::lingua, false}, {Poi::dichiarazione, false}, {Poi::custode, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(int(c.poi));
        FatteInAnticipo conta;
        auto& r = vm::ui::Registry::instance();
        auto custode = std::make_unique<QObject>();
        r.prepara(kProva, custode.get());
        // The second call finds the window already prepared and makes none, so the count stays at
        // 1.
        r.prepara(kProva, custode.get());
        ASSERT_EQ(conta.fatte, 1);
        EXPECT_FALSE(vm::ui::form_caricata(kProva)) << "made ahead, not yet the window's instance";
        QPointer<QWidget> anticipata;
        // The registry does not yet report the prepared window as loaded, so it is found among the
        // application's top-level widgets.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (qobject_cast<frmprova*>(t)) anticipata = t;
        ASSERT_TRUE(anticipata);
        EXPECT_FALSE(anticipata->isVisible());
        if (c.poi == Poi::lingua)
            vm::programma::stato().lingua = vm::programma::stato().lingua == "inglese" ? "italiano" : "inglese";
        if (c.poi == Poi::dichiarazione) conta.dichiara();
        if (c.poi == Poi::custode) custode.reset();
        QWidget* w = r.get(kProva);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w == anticipata.data(), c.presa);
        // Taken, the count stays at 1; not taken, get() makes a second window.
        EXPECT_EQ(conta.fatte, c.presa ? 1 : 2);
        EXPECT_TRUE(c.presa || !anticipata) << "a window made ahead and not taken is let go";
        r.unload(kProva);
        // The QPointer turns null when the widget is destroyed. No event loop runs here, so a
        // deferred deletion would fail this check.
        EXPECT_FALSE(anticipata);
    }
}

#include "registry_test.moc"
