// The settings files read from their text as the toolkit's settings read them: every text of the
// table gives the same settings through both, the shipped velmar.ini among them, and what the
// program writes reads back the same through both.
#include "core/programma/testo_ini.h"

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The settings of `testo` as the toolkit reads them from a file, texts and lists as impostazione
// gives them back (a list joined by ", "; a list with an element opening on '@' the toolkit gives
// as a list of variants, here of texts).
QHash<QString, QString> come_qsettings(const QByteArray& testo) {
    QTemporaryDir dir;
    const QString file = dir.filePath("prova.ini");
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(testo) == testo.size());
    f.close();
    QHash<QString, QString> out;
    QSettings ini(file, QSettings::IniFormat);
    for (const QString& k : ini.allKeys()) {
        const QVariant v = ini.value(k);
        if (!v.isValid()) continue;
        const bool lista = v.typeId() == QMetaType::QStringList || v.typeId() == QMetaType::QVariantList;
        out.insert(k, lista ? v.toStringList().join(QStringLiteral(", ")) : v.toString());
    }
    return out;
}

TEST(TestoIni, EveryTextReadsAsTheToolkitReadsIt) {
    QFile spedito(QStringLiteral(VELMAR_SOURCE_DIR "/data/velmar.ini"));
    ASSERT_TRUE(spedito.open(QIODevice::ReadOnly));
    const QByteArray testi[] = {
        spedito.readAll(),
        "[indirizzi]\nprincipale=https://127.0.0.1/a\n[produttore]\nnome=Velmora\n",
        "chiave=senza sezione\n[General]\naltra=anche\n[%General]\nvera=sezione\n",
        "[a]\n  k1  =  valore con spazi   \nk2=\"  citato  \"\nk3=\"a, b; c = d\"\n",
        "[a]\nlista=uno, due ,tre\nvuota=\nsolo=,\n",
        "; commento\n[a]\nk=v ; dopo il valore\n  ; rientrato\nk2=\"v;dentro\" ; fuori\n",
        "[a]\ne=a\\tb\\nc\\\\d\\\"e\\x41\\101\\q\nc=uno \\\n due\n",
        "\xEF\xBB\xBF[a]\r\nk=v\r\nk2=citt\xC3\xA0 \xE2\x82\xAC\r\n",
        "[a]\nk=prima\nk=dopo\n[b]\nx=1\n[a]\nk=terza\n",
        "[con%20spazio]\nchiave%U00E8=v\nbarra\\dentro=w\n",
        "[a]\nat=@@testo\nniente=@Invalid()\nbyte=@ByteArray(abc)\n",
        "[a]\nriga senza uguale\n=senza chiave\n[rotta\nk=v\n",
        "[a]\nk=\"aperta\nsu due righe\"\ndopo=1\n",
        "[A]\nK = \"citato\" e poi\nk2=a\\\r\nb\r\n[a/b]\nc==1\nuna chiave=\"\"\n",
        "[a]\nk=\\x41BC\\0\nz=\\x\n",
        // Keys no name reaches: a section with no name, one or a key ending on '/', a '/' doubled.
        "[]\nk=v\n", "[a/]\nk=v\n", "k/=v\nj=w\n", "/k=v\na//b=v\n[a]\n/k=v\n", "[a]\n[]\nk=v\n[/b]\nk=v\n",
        // A U+FEFF in a value: passed over where it opens it, kept inside it.
        "k=\xEF\xBB\xBF" "b\nj=a\xEF\xBB\xBF" "b\n", "k=\"a\"\xEF\xBB\xBF" "b\nj=a\\\"\xEF\xBB\xBF" "b\ni=x,\xEF\xBB\xBF" "b\n",
        "k=\"\xEF\xBB\xBF" "b\"\nj=\xEF\xBB\xBF\n",
        // Bytes past ASCII in keys and section names, as UTF-8; bytes that are no UTF-8.
        "k\xC3\xA9=v\n[s\xC3\xA9]\nk\xE2\x82\xAC=w\n", "%U00e9=v\n%e8=w\n%\xC3\xA9=x\nk%zz=y\n", "k\xE9=v\nj=\xE9\ni=a\xE9" "b\n",
        // A byte-order mark: the text's, one opening a key or section name, a second one.
        "\xEF\xBB\xBF k=v\n \xEF\xBB\xBFj=w\n", "\xEF\xBB\xBF\xEF\xBB\xBFk=v\n", "\xEF\xBB\xBF\xEF\xBB\xBF[a]\nk=v\n",
        "k=v\n\xEF\xBB\xBFj=w\n[\xEF\xBB\xBF" "a]\ni=x\n[b]\n\xEF\xBB\xBF[c]\nh=y\n", "\xEF\xBB\xBF\n[a]\nk=v\n",
        "k=@String(testo)\n",
        // "@String(" with a ',' outside quotes: a list of two texts, "@String(a" and "b)".
        "k=@String(a,b)\n", "k=x, @String(a,b)\n", "k=@String(a),b\n", "k=\"@String(a,b)\"\n", "k=@String(\"a,b\")\n",
        // A key loses the blanks at its ends, form feeds and vertical tabs too; only blanks are no key.
        "k\f=v\n", "\f=v\nj=w\n", "\fk=v\n", " \f k \v=v\n", "[a]\n\f \f=v\nj\f\f=w\na\fb=x\n", "\xEF\xBB\xBFk\f=v\n",
    };
    for (const QByteArray& t : testi) EXPECT_EQ(vm::programma::leggi_ini(t), come_qsettings(t)) << t.toStdString();
}

TEST(TestoIni, WhatIsWrittenReadsBackTheSameThroughBoth) {
    const QMap<QString, QString> valori{
        {"stampa/cartella_pdf", "/home/utente/Stampe, di prova; con = e \"virgolette\""},
        {"stampa/spazi", "  ai lati  "},
        {"finestre/città", "Zürich \\ €"},
        {"finestre/controlli", QString::fromUtf8("a\tb\nc\x01" "1")},
        {"at", "@inizio"},
        {"General/x", "sezione che si chiama General"},
        {"vuota/k", ""},
        {"bom/inizio", QString::fromUtf8("\xEF\xBB\xBF" "a")},
        {"bom/citato", QString::fromUtf8("a\"\xEF\xBB\xBF" "b, \xEF\xBB\xBF" "c")},
        {QString::fromUtf8("\xEF\xBB\xBF" "bom/chiave\xEF\xBB\xBF"), "v"},
    };
    const QByteArray testo = vm::programma::scrivi_ini(valori);
    const QHash<QString, QString> atteso(valori.cbegin(), valori.cend());
    EXPECT_EQ(vm::programma::leggi_ini(testo), atteso) << testo.toStdString();
    EXPECT_EQ(come_qsettings(testo), atteso) << testo.toStdString();

    // And what the toolkit writes reads so too.
    QTemporaryDir dir;
    {
        QSettings ini(dir.filePath("scritto.ini"), QSettings::IniFormat);
        for (auto it = valori.cbegin(); it != valori.cend(); ++it) ini.setValue(it.key(), it.value());
    }
    QFile f(dir.filePath("scritto.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray scritto = f.readAll();
    const QHash<QString, QString> letto = vm::programma::leggi_ini(scritto);
    EXPECT_EQ(letto, come_qsettings(scritto)) << scritto.toStdString();
    // (The toolkit writes a U+FEFF as it stands, and where it opens a value neither reads it back.)
    for (auto it = valori.cbegin(); it != valori.cend(); ++it)
        if (!it.key().contains(QChar(0xFEFF)) && !it.value().contains(QChar(0xFEFF))) {
            EXPECT_EQ(letto.value(it.key()), it.value()) << it.key().toStdString();
        }
}

// Half of a pair of UTF-16 alone, in a value or a key, reads back as itself through both (UTF-8
// has no bytes for it: it is written escaped).
TEST(TestoIni, AHalfOfAPairAloneReadsBackAsItself) {
    const QChar alta(0xD800), bassa(0xDDDD);
    const QMap<QString, QString> valori{
        {"sola", QString(bassa)},
        {"dentro", QStringLiteral("a") + alta + QStringLiteral("b")},
        {"prima_di_cifra", QString(bassa) + QStringLiteral("a1")},
        {"prima_di_una_coppia", QString(alta) + QString::fromUtf8("\xF0\x90\x80\x80")},
        {"dopo_una_coppia", QString::fromUtf8("\xF0\x90\x80\x80") + bassa},
        {QStringLiteral("chiave") + bassa, QStringLiteral("v")},
    };
    const QByteArray testo = vm::programma::scrivi_ini(valori);
    const QHash<QString, QString> atteso(valori.cbegin(), valori.cend());
    EXPECT_EQ(vm::programma::leggi_ini(testo), atteso) << testo.toStdString();
    EXPECT_EQ(come_qsettings(testo), atteso) << testo.toStdString();
}

} // namespace
