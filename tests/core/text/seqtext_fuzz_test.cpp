// Damaged and random inputs for the sequential-text reader: whatever the bytes, it ends, reports
// damage as DamagedFile or as a cut, and throws nothing else.
#include "core/text/seqtext.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

using namespace vm::seq;

namespace {

// One record: text, integer, number, single, truth value, null.
QByteArray fileValido(std::mt19937& rnd, int righe)
{
    static const QString testi[] = {"Milan", QString::fromUtf8("caffè, \"doppio\" 5€"), "", "a,b", "  spazi  "};
    static const double numeri[] = {2.5, -0.1, 1e62, -std::numeric_limits<double>::max(),
                                    std::numeric_limits<double>::denorm_min(), 0.0, 1.0 / 3};
    Writer w;
    for (int i = 0; i < righe; ++i) {
        w.text(testi[rnd() % std::size(testi)]).integer(long(rnd()) - 2000000000L);
        w.number(numeri[rnd() % std::size(numeri)]).single(float(rnd() % 10000) / 7.0f);
        w.boolean(rnd() % 2 == 0).null().endLine();
    }
    return w.bytes();
}

std::size_t a_caso(std::mt19937& rnd, qsizetype fino_a) { return std::size_t(rnd() % std::size_t(fino_a + 1)); }

void muta(QByteArray& b, std::mt19937& rnd)
{
    static const QByteArray inserti[] = {"\"", ",", "\r", "\n", "\r\n", "1E+999", "-1E-999", "99999999999999999999999",
                                         "#TRUE#", "#NULL#", "-", ".", "E", "\"\"", "#2012-02-30#", " ", "\t"};
    const qsizetype p = qsizetype(a_caso(rnd, b.size()));
    switch (rnd() % 4) {
    case 0:
        if (p < b.size())
            b[p] = char(rnd() % 256);
        break;
    case 1:
        b.insert(p, inserti[rnd() % std::size(inserti)]);
        break;
    case 2:
        b.remove(p, qsizetype(a_caso(rnd, 8)));
        break;
    default:
        b.insert(p, b.mid(qsizetype(a_caso(rnd, b.size())), 12));
        break;
    }
}

// Reads every value as it comes; true when the reader reported a cut. Each value takes at least
// one byte, so more values than bytes means the reader stopped moving.
bool leggiTutto(const QByteArray& b)
{
    Reader r(b);
    qsizetype valori = 0;
    while (!r.atEnd()) {
        r.value();
        if (++valori > b.size() + 1) {
            ADD_FAILURE() << "the reader does not move on";
            break;
        }
    }
    EXPECT_THROW(r.value(), DamagedFile);
    return r.truncated();
}

// Reads the records as the valid file lays them out, as a list reader does.
void leggiRecord(const QByteArray& b)
{
    Reader r(b);
    try {
        for (qsizetype i = 0; !r.atEnd() && i <= b.size(); ++i) {
            r.text();
            r.integer();
            r.number();
            r.number();
            r.boolean();
            r.value();
        }
        r.boundedCount(0, 10);
    } catch (const DamagedFile&) {
    }
}

void leggiSenzaEccezioniEstranee(const QByteArray& b, bool tagliato)
{
    SCOPED_TRACE(b.toPercentEncoding().toStdString());
    try {
        const bool segnalato = leggiTutto(b);
        if (tagliato) {
            EXPECT_TRUE(segnalato);
        }
        leggiRecord(b);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "unexpected exception: " << e.what();
    }
}

} // namespace

TEST(SeqTextFuzz, MutatedFilesAreReadOrReportedNeverAnythingElse)
{
    std::mt19937 rnd(20240611);
    for (int i = 0; i < 3000; ++i) {
        QByteArray b = fileValido(rnd, 1 + int(rnd() % 4));
        const int mutazioni = 1 + int(rnd() % 3);
        for (int m = 0; m < mutazioni; ++m)
            muta(b, rnd);
        leggiSenzaEccezioniEstranee(b, false);
    }
}

TEST(SeqTextFuzz, ACutAnywhereButAfterALineEndIsReported)
{
    std::mt19937 rnd(7);
    for (int i = 0; i < 1000; ++i) {
        const QByteArray valido = fileValido(rnd, 1 + int(rnd() % 3));
        ASSERT_FALSE(valido.contains('\x1A'));
        const qsizetype taglio = qsizetype(a_caso(rnd, valido.size() - 1));
        const QByteArray corto = valido.left(taglio);
        const bool dopo_fine_riga = corto.isEmpty() || corto.endsWith('\n') || corto.endsWith('\r');
        leggiSenzaEccezioniEstranee(corto, !dopo_fine_riga);
        // a Ctrl+Z in the middle cuts off what follows it
        leggiSenzaEccezioniEstranee(corto + '\x1A' + valido.mid(taglio), true);
    }
}

TEST(SeqTextFuzz, RandomBytes)
{
    std::mt19937 rnd(99);
    const char alfabeto[] = "\"\",,\r\n\x1A 0123456789.-+E#TRUEFALSNLD";
    for (int i = 0; i < 1500; ++i) {
        QByteArray b(qsizetype(rnd() % 80), '\0');
        for (char& c : b)
            c = rnd() % 2 ? alfabeto[rnd() % (sizeof alfabeto - 1)] : char(rnd() % 256);
        leggiSenzaEccezioniEstranee(b, false);
    }
}
