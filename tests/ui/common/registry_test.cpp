#include "ui/common/registry.h"
#include <QApplication>
#include <gtest/gtest.h>

namespace {
class frmprova : public QWidget {
    Q_OBJECT
public:
    int avviata = 0;
    QString passo;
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
    EXPECT_EQ(r.meta(kProva), &frmprova::staticMetaObject);
}

// A procedure runs on the loaded window with its typed arguments; an unloaded window or a name the
// window lacks runs nothing.
TEST(Registry, ChiamaRunsATypedProcedureOfTheLoadedWindow) {
    auto& r = vm::ui::Registry::instance();
    EXPECT_FALSE(vm::ui::chiama(kAvvia));
    auto* w = r.get<frmprova>(kProva);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(vm::ui::chiama(kAvvia));
    EXPECT_TRUE(vm::ui::chiama(kImposta, 3, QStringLiteral("giornata ")));
    EXPECT_EQ(w->avviata, 1);
    EXPECT_EQ(w->passo, "giornata 3");
    EXPECT_FALSE(vm::ui::chiama(kMancante));
    EXPECT_EQ(kImposta.firma(), "imposta(int,QString)");
    EXPECT_EQ(kAvvia.firma(), "avvia()");
    r.unload(kProva);
}

#include "registry_test.moc"
