#include "ui/common/registry.h"
#include <QApplication>
#include <gtest/gtest.h>

namespace {
class frmprova : public QWidget {};
}
VM_REGISTER_WINDOW(frmprova);

TEST(Registry, CreatesOnFirstUseAndDestroysOnClose) {
    auto& r = vm::ui::Registry::instance();
    EXPECT_FALSE(vm::ui::form_caricata("frmprova"));
    QWidget* w = r.get("frmprova");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(r.get("frmprova"), w);
    EXPECT_TRUE(vm::ui::form_caricata("frmprova"));
    r.unload("frmprova");
    EXPECT_FALSE(vm::ui::form_caricata("frmprova"));
    EXPECT_EQ(r.get("sconosciuta"), nullptr);
}
