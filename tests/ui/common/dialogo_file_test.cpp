// The file dialog the windows open, as the user sees it: every column caption and every size, type
// and date whole and in view in the language of the moment, even where the dialog kept the widths
// of a column the user narrowed in English ("Size" room for "Dimensione"); sizes and dates written
// in that language; the proposed file named in its box; Esc chooses nothing.
#include "ui/common/dialogo_file.h"
#include "ui/common/lingua_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct Visto {
    QStringList tagliate;  // the captions cut by their column
    QStringList colonne;
    QStringList testi_tagliati;  // the texts of the rows cut by their column (the name's aside)
    int fuori_vista = 0;         // the pixels of columns beyond the list's width
    QMap<QString, QStringList> righe;  // each row's texts by its name
    QString nome;  // the file name box
    QImage aspetto;  // the dialog as drawn
};

// Opens the save dialog on `cartella`, turns to its detailed view as the user does, runs
// `intanto` on its column heading, notes what it shows and presses Esc.
Visto apri(const QString& cartella, const std::function<void(QHeaderView*)>& intanto = {}) {
    Visto visto;
    bool aperto = false;
    QTimer guarda;
    guarda.setInterval(20);
    QObject::connect(&guarda, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        guarda.stop();
        aperto = true;
        QTest::qWait(30);
        if (auto* dettagli = d->findChild<QAbstractButton*>(QStringLiteral("detailModeButton")))
            QTest::mouseClick(dettagli, Qt::LeftButton);
        for (QTreeView* v : d->findChildren<QTreeView*>()) {
            if (!v->isVisible()) continue;
            QHeaderView* h = v->header();
            // the folder's rows as the model gives them: names first, then sizes, types and dates
            const auto righe_lette = [v] {
                const QModelIndex radice = v->rootIndex();
                const int n = v->model()->rowCount(radice);
                for (int r = 0; r < n; ++r)
                    if (v->model()->index(r, 3, radice).data().toString().isEmpty()) return false;
                return n > 0;
            };
            EXPECT_TRUE(QTest::qWaitFor(righe_lette, 5000));
            QTest::qWait(50);
            if (intanto) intanto(h);
            const int margine = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            const int margine_cella = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
            int in_tutto = 0;
            for (int i = 0; i < h->count(); ++i) {
                if (h->isSectionHidden(i)) continue;
                in_tutto += h->sectionSize(i);
                const QString c = h->model()->headerData(i, Qt::Horizontal).toString();
                visto.colonne << c;
                if (h->fontMetrics().horizontalAdvance(c) + 2 * margine > h->sectionSize(i)) visto.tagliate << c;
                for (int r = 0; i > 0 && r < v->model()->rowCount(v->rootIndex()); ++r) {
                    const QString t = v->model()->index(r, i, v->rootIndex()).data().toString();
                    if (v->fontMetrics().horizontalAdvance(t) + 2 * margine_cella > h->sectionSize(i)) visto.testi_tagliati << t;
                }
            }
            for (int r = 0; r < v->model()->rowCount(v->rootIndex()); ++r) {
                QStringList testi;
                for (int i = 0; i < h->count(); ++i) testi << v->model()->index(r, i, v->rootIndex()).data().toString();
                visto.righe.insert(testi.value(0), testi);
            }
            visto.fuori_vista = std::max(0, in_tutto - v->viewport()->width());
            visto.aspetto = d->grab().toImage();
        }
        if (auto* e = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) visto.nome = e->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    guarda.start();
    const QStringList scelto = vm::ui::scegli_file(nullptr, vm::ui::SceltaFile::Salva, QStringLiteral("Salva"),
                                                   cartella + QStringLiteral("/stampa.pdf"), QStringLiteral("PDF (*.pdf)"));
    EXPECT_TRUE(aperto);
    EXPECT_TRUE(scelto.isEmpty()) << "Esc chooses nothing";
    return visto;
}

TEST(DialogoFile, EveryColumnCaptionIsWholeInEachLanguageAndEscChoosesNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // the toolkit keeps the dialog's widths in its settings: here, in the test's folder
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    struct Ripristina {
        ~Ripristina() {
            vm::ui::lascia_dialogo_file();  // its state written here, not where the settings go back to
            vm::ui::installa_traduzioni_qt(QStringLiteral("inglese"));
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        }
    } ripristina;
    // a folder and a printout, as the print's dialog lists them: sizes, types and dates to show
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("archivi")));
    {
        QFile pdf(dir.filePath(QStringLiteral("Probabilita.pdf")));
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n");
    }
    const auto foto = [](const Visto& v, const char* lingua) {
        if (const QString cartella = qEnvironmentVariable("VM_GRAB_DIR"); !cartella.isEmpty())
            v.aspetto.save(QStringLiteral("%1/dialogo_file_%2.png").arg(cartella, lingua));
    };

    vm::ui::installa_traduzioni_qt(QStringLiteral("inglese"));
    // the user narrows "Size" to its English caption, and the dialog keeps that width
    const Visto inglese = apri(dir.path(), [](QHeaderView* h) {
        const int margine = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        h->resizeSection(1, h->fontMetrics().horizontalAdvance(QStringLiteral("Size")) + 2 * margine + 2);
    });
    EXPECT_EQ(inglese.nome, "stampa.pdf");

    vm::ui::installa_traduzioni_qt(QStringLiteral("italiano"));
    const Visto italiano = apri(dir.path());
    EXPECT_TRUE(italiano.colonne.contains("Dimensione")) << italiano.colonne.join(", ").toStdString();
    EXPECT_TRUE(italiano.tagliate.isEmpty()) << italiano.tagliate.join(", ").toStdString();
    EXPECT_TRUE(italiano.testi_tagliati.isEmpty()) << italiano.testi_tagliati.join(", ").toStdString();
    EXPECT_EQ(italiano.fuori_vista, 0) << "every column in view without scrolling";
    EXPECT_EQ(italiano.nome, "stampa.pdf");
    foto(italiano, "italiano");

    vm::ui::installa_traduzioni_qt(QStringLiteral("inglese"));
    const Visto di_nuovo = apri(dir.path());
    EXPECT_TRUE(di_nuovo.colonne.contains("Size"));
    EXPECT_TRUE(di_nuovo.tagliate.isEmpty()) << di_nuovo.tagliate.join(", ").toStdString();
    EXPECT_TRUE(di_nuovo.testi_tagliati.isEmpty()) << di_nuovo.testi_tagliati.join(", ").toStdString();
    EXPECT_EQ(di_nuovo.fuori_vista, 0) << "every column in view without scrolling";
    foto(di_nuovo, "inglese");
}

// A printout's size and date of change as the dialog lists them: in Italian as Italy writes them
// (whatever the system's locale), in English as English does.
TEST(DialogoFile, SizesAndDatesAreWrittenInTheLanguageOfTheInterface) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    struct Ripristina {
        ~Ripristina() {
            vm::ui::lascia_dialogo_file();  // its state written here, not where the settings go back to
            vm::ui::installa_traduzioni_qt(QStringLiteral("inglese"));
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        }
    } ripristina;
    const QDateTime cambiato(QDate(2026, 12, 28), QTime(10, 30));
    {
        QFile pdf(dir.filePath(QStringLiteral("Probabilita.pdf")));
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write(QByteArray(3000, 'x'));
        ASSERT_TRUE(pdf.flush());
        ASSERT_TRUE(pdf.setFileTime(cambiato, QFileDevice::FileModificationTime));
    }
    const struct {
        const char* lingua;
        QLocale locale;
    } casi[] = {{"italiano", QLocale(QLocale::Italian, QLocale::Italy)}, {"inglese", QLocale(QLocale::English)}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.lingua);
        vm::ui::installa_traduzioni_qt(QString::fromLatin1(c.lingua));
        const QStringList riga = apri(dir.path()).righe.value(QStringLiteral("Probabilita.pdf"));
        ASSERT_GE(riga.size(), 4) << "the printout listed";
        EXPECT_EQ(riga[1].toStdString(), c.locale.formattedDataSize(3000).toStdString());
        EXPECT_EQ(riga[3].toStdString(), c.locale.toString(cambiato, QLocale::ShortFormat).toStdString());
        if (c.locale.language() == QLocale::Italian) {
            EXPECT_TRUE(riga[1].startsWith(QStringLiteral("2,93"))) << riga[1].toStdString();
            EXPECT_TRUE(riga[3].startsWith(QStringLiteral("28/12/26"))) << riga[3].toStdString();
        }
    }
}

// What the open dialog shows, noted by `guarda`, then Esc; the dialog is found as the user sees it.
void nel_dialogo(const std::function<void(QFileDialog*)>& guarda, const std::function<QStringList()>& apri_dialogo) {
    bool visto = false;
    QTimer attesa;
    attesa.setInterval(20);
    QObject::connect(&attesa, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        attesa.stop();
        visto = true;
        QTest::qWait(30);
        guarda(d);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    attesa.start();
    EXPECT_TRUE(apri_dialogo().isEmpty()) << "Esc chooses nothing";
    EXPECT_TRUE(visto);
}

// The toolkit writes its dialog's state (QtProject.conf, with forced writes) when a dialog goes:
// closed, the program's dialog writes nothing, outlives the window that opened it and shows
// where the user was; a new use shows what it is opened for, not what the last one proposed; the
// state is written once, when the dialog is let go at the program's end.
TEST(DialogoFile, ClosingWritesNothingUntilTheProgramEndsAndTheNextOpeningStartsWhereTheUserWas) {
    vm::ui::lascia_dialogo_file();  // one made by an earlier test goes with its own settings
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    struct Ripristina {
        ~Ripristina() {
            vm::ui::lascia_dialogo_file();
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        }
    } ripristina;
    const QString stato = dir.filePath(QStringLiteral("QtProject.conf"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("stampe")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("altra")));
    const QString stampe = dir.filePath(QStringLiteral("stampe"));

    auto finestra = std::make_unique<QWidget>();
    finestra->show();
    nel_dialogo(
        [&](QFileDialog* d) {
            EXPECT_EQ(d->parentWidget(), finestra.get()) << "over the window asking";
            EXPECT_EQ(d->directory().absolutePath(), QDir(stampe).absolutePath());
            auto* nome = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(nome);
            EXPECT_EQ(nome->text(), "stampa.pdf");
            EXPECT_EQ(d->nameFilters(), QStringList{QStringLiteral("PDF (*.pdf)")});
        },
        [&] {
            return vm::ui::scegli_file(finestra.get(), vm::ui::SceltaFile::Salva, QStringLiteral("Salva"),
                                       stampe + QStringLiteral("/stampa.pdf"), QStringLiteral("PDF (*.pdf)"));
        });
    EXPECT_FALSE(QFileInfo::exists(stato)) << "a close writes nothing";
    finestra.reset();  // the window that asked is closed

    const QStringList altra_volta = {dir.filePath(QStringLiteral("altra"))};
    nel_dialogo(
        [&](QFileDialog* d) {
            EXPECT_EQ(d->directory().absolutePath(), QDir(stampe).absolutePath()) << "where the user last was";
            EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptOpen);
            EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
            EXPECT_EQ(d->windowTitle(), "Apri");
            auto* nome = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(nome);
            EXPECT_EQ(nome->text(), "") << "the last file proposed is not proposed again";
            EXPECT_EQ(d->nameFilters().size(), 1) << "every file, as a new dialog shows";
            EXPECT_EQ(d->findChild<QFileSystemModel*>()->nameFilters(), QStringList{QStringLiteral("*")});
            d->setDirectory(altra_volta.first());  // the user goes to another folder, then Esc
        },
        [] { return vm::ui::scegli_file(nullptr, vm::ui::SceltaFile::Apri, QStringLiteral("Apri")); });
    EXPECT_FALSE(QFileInfo::exists(stato)) << "a close writes nothing";
    nel_dialogo([&](QFileDialog* d) { EXPECT_EQ(d->directory().absolutePath(), QDir(altra_volta.first()).absolutePath()); },
                [] { return vm::ui::scegli_file(nullptr, vm::ui::SceltaFile::Cartella, QStringLiteral("Cartella")); });
    EXPECT_FALSE(QFileInfo::exists(stato));

    vm::ui::lascia_dialogo_file();  // the program's end
    ASSERT_TRUE(QFileInfo::exists(stato)) << "the state written once the dialog goes";
    QSettings letto(stato, QSettings::IniFormat);
    EXPECT_EQ(QUrl(letto.value(QStringLiteral("FileDialog/lastVisited")).toString()).toLocalFile(),
              QDir(altra_volta.first()).absolutePath());
    const QStringList storia = letto.value(QStringLiteral("FileDialog/history")).toStringList();
    EXPECT_TRUE(storia.contains(QUrl::fromLocalFile(QDir(stampe).absolutePath()).toString())) << storia.join(", ").toStdString();
}

} // namespace
