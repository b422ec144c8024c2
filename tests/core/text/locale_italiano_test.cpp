// Numbers read and written the same whatever the process locale. Qt sets it from the
// environment, and an Italian one turns the decimal separator of strtod and printf into a comma.
#include "core/betting/denaro.h"
#include "core/db/database.h"
#include "core/development/record_scommessa.h"
#include "core/text/formats.h"
#include "core/text/seqtext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

QString testo(std::optional<float> x) { return x ? QString::number(double(*x), 'g', 9) : QStringLiteral("none"); }
QString testo(double x) { return QString::number(x, 'g', 17); }

// What the number layers make of a few inputs, as texts to compare between locales.
std::string risultati()
{
    using namespace vm;
    QStringList r;
    for (const char* t : {"3,45", " 1.234,5 ", "6,710886E+07", "+2", "-0,5", "3.45x"})
        r << testo(sviluppo::leggi_numero(t));
    r << testo(sviluppo::es_dati_single(sviluppo::record_scommessa(true, 4.58f, 1.05f), 2))
      << sviluppo::record_scommessa(false, 1234.5f, 0.1f) << vm::scommessa::testo_numero(67108864.0f);
    r << fmt::format(1234.565, "###,##0.00") << fmt::singleText(6.6f) << fmt::doubleText(1.0 / 3)
      << testo(fmt::val("3.5E2 gol")) << testo(fmt::parseItalian("1.234,56")) << testo(fmt::roundHalfEven(2.675, 2));

    seq::Writer w;
    w.number(2.5).single(6.6f).number(-1e-300).text("x").endLine();
    r << QString::fromLatin1(w.bytes());
    seq::Reader letto("2.5,-1E-3,7.25D2,\"4,5\"\r\n");
    r << testo(letto.number()) << testo(letto.number()) << letto.value().toString() << letto.text();

    db::Database d = db::Database::memory();
    r << d.scalar("SELECT CAST(? AS TEXT)", {2.5}).toString() << testo(d.scalar("SELECT CAST('0.25' AS REAL)").toDouble());
    return r.join(" | ").toStdString();
}

// Puts the process locale back whatever the test does.
struct LocaleRipristinato {
    std::string prima = std::setlocale(LC_ALL, nullptr);
    ~LocaleRipristinato() { std::setlocale(LC_ALL, prima.c_str()); }
};

} // namespace

TEST(LocaleItaliano, NumbersReadAndWriteAsUnderC)
{
    LocaleRipristinato ripristino;
    ASSERT_TRUE(std::setlocale(LC_ALL, "C"));
    const std::string sotto_c = risultati();
    EXPECT_EQ(sotto_c.rfind("3.45000005 | 1234.5 | 67108860 | 2 | -0.5 | none | ", 0), 0u) << sotto_c;
    if (!std::setlocale(LC_ALL, "it_IT.UTF-8"))
        GTEST_SKIP() << "the it_IT.UTF-8 locale is not installed";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");  // else the test proves nothing
    EXPECT_EQ(risultati(), sotto_c);
}
