// The printed probability table's pieces that the window's printout test does not see: the
// handicap heading, the value texts and the width of the widest section on a landscape page.
#include "printing/intestazione.h"
#include "printing/qtbackend.h"
#include "printing/stampa_probabilita.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vm::print;

TEST(StampaProbabilita, HandicapHeadingAndValueTexts) {
    EXPECT_EQ(intestazione_handicap("1", "-1"), "Hnd C. (-1)");
    EXPECT_EQ(intestazione_handicap("2", "0.5"), "Hnd F.C. (0.5)");
    EXPECT_EQ(intestazione_handicap("", "1"), "Hnd F.C. (1)");
    EXPECT_EQ(testo_valore_stampa(12.5f), "12,5");
    EXPECT_EQ(testo_valore_stampa(37.4f), "37,4");
    EXPECT_EQ(testo_valore_stampa(100.0f), "100");
    EXPECT_EQ(testo_valore_stampa(0.5f), "0,5");
    EXPECT_EQ(testo_valore_stampa(0.0f), "0");  // centraincolonna prints nothing for it
    EXPECT_EQ(testo_valore_stampa(std::nullopt), "");
}

TEST(StampaProbabilita, EverySectionFitsTheLandscapePage) {
    QTemporaryDir dir;
    Printer p(QtBackend::pdfFile(dir.filePath("prova.pdf")));
    intestazione_pagina(p, false);
    for (int s = 1; s <= 3; ++s) {
        const float w = larghezza_sezione(p, s);
        EXPECT_GT(w, 0) << s;
        EXPECT_LE(w, p.scaleWidth()) << s;
    }
    p.endDoc();
}
