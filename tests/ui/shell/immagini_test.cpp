// The splash window's pictures as the program carries them: the very pictures its drawing code
// draws, in each language, so that a start that no longer draws them shows nothing else.
#include "ui/common/disegno_splash.h"
#include "ui/shell/immagini.h"

#include <gtest/gtest.h>

namespace {

class ImmaginiSplash : public ::testing::TestWithParam<const char*> {};

TEST_P(ImmaginiSplash, AreTheDrawnOnesInTheirLanguage) {
    const QString lingua = QString::fromLatin1(GetParam());
    const QImage splash = vm::ui::shell::immagine_splash(lingua).toImage();
    ASSERT_EQ(splash.size(), QSize(600, 406));
    EXPECT_TRUE(splash == vm::ui::disegna_splash(lingua).toImage().convertToFormat(splash.format()));
    const QImage aggiornamento = vm::ui::shell::immagine_aggiornamento(lingua).toImage();
    ASSERT_EQ(aggiornamento.size(), QSize(150, 40));
    EXPECT_TRUE(aggiornamento.hasAlphaChannel());
    EXPECT_TRUE(aggiornamento == vm::ui::disegna_aggiornamento(lingua).toImage().convertToFormat(aggiornamento.format()));
}

INSTANTIATE_TEST_SUITE_P(Lingue, ImmaginiSplash, ::testing::Values("italiano", "inglese"),
                         [](const ::testing::TestParamInfo<const char*>& caso) { return std::string(caso.param); });

// The two languages' pictures differ (each its own line), and a language the program does not
// know shows the Italian ones.
TEST(ImmaginiSplashLingue, EachLanguageHasItsOwnAndAnUnknownOneTheItalian) {
    using vm::ui::shell::immagine_splash;
    EXPECT_FALSE(immagine_splash("italiano").toImage() == immagine_splash("inglese").toImage());
    EXPECT_TRUE(immagine_splash("").toImage() == immagine_splash("italiano").toImage());
}

} // namespace
