/*
 * Checks that switching the interface language also switches the texts Qt itself supplies, both by
 * direct lookup and in a file dialog built after the switch. The translation is installed for the
 * whole application, so the fixture puts English back after each test. English here means that no
 * translation answers and Qt's source texts come through.
 */
#include "core/translation/lingua.h"
#include "ui/common/lingua_qt.h"
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

struct TestoQt {
    const char* contesto;
    const char* inglese;
};

// Texts of the file dialog and of the standard buttons, as Qt writes them.
const TestoQt kTesti[] = {{"QFileDialog", "File &name:"}, {"QFileDialog", "Files of type:"},
                          {"QPlatformTheme", "Cancel"}, {"QPlatformTheme", "&Yes"}, {"QPlatformTheme", "Save"}};

QString tradotto(const TestoQt& t) { return QCoreApplication::translate(t.contesto, t.inglese); }

class LinguaQt : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early, so Italian never leaks into the next one.
    void TearDown() override { vm::ui::installa_traduzioni_qt(vm::lingua::kInglese); }
};

TEST_F(LinguaQt, ItalianInstallsQtsItalianTextsAndEnglishRemovesThem) {
    ASSERT_TRUE(vm::ui::installa_traduzioni_qt(vm::lingua::kItaliano));
    for (const auto& t : kTesti) EXPECT_NE(tradotto(t), QString::fromLatin1(t.inglese)) << t.inglese;
    // One exact word, since differing from English alone would accept a wrong language.
    EXPECT_EQ(tradotto(kTesti[2]), "Annulla");

    // A second Italian call replaces the first: one change back to English is enough.
    ASSERT_TRUE(vm::ui::installa_traduzioni_qt(vm::lingua::kItaliano));
    EXPECT_TRUE(vm::ui::installa_traduzioni_qt(vm::lingua::kInglese));
    for (const auto& t : kTesti) EXPECT_EQ(tradotto(t), QString::fromLatin1(t.inglese)) << t.inglese;
}

TEST_F(LinguaQt, TheFileDialogOpenedAfterTheChangeSpeaksTheLanguage) {
    auto etichetta_nome = [] {
        QFileDialog d(nullptr, QStringLiteral("Salva la stampa come PDF"));
        // A native dialog would not have the Qt label looked up below; if the label is missing,
        // the empty string fails the isEmpty() check.
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setAcceptMode(QFileDialog::AcceptSave);
        auto* l = d.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
        return l ? l->text() : QString();
    };
    ASSERT_TRUE(vm::ui::installa_traduzioni_qt(vm::lingua::kItaliano));
    const QString italiano = etichetta_nome();
    EXPECT_FALSE(italiano.isEmpty());
    EXPECT_NE(italiano, "File &name:");
    vm::ui::installa_traduzioni_qt(vm::lingua::kInglese);
    EXPECT_EQ(etichetta_nome(), "File &name:");
}

} // namespace
