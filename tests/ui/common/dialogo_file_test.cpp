// The file dialog the windows open, as the user sees it: every column caption whole in the
// language of the moment, even where the dialog kept the widths of a column the user narrowed in
// English ("Size" room for "Dimensione"); the proposed file named in its box; Esc chooses nothing.
#include "ui/common/dialogo_file.h"
#include "ui/common/lingua_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct Visto {
    QStringList tagliate;  // the captions cut by their column
    QStringList colonne;
    QString nome;  // the file name box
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
            if (intanto) intanto(h);
            const int margine = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            for (int i = 0; i < h->count(); ++i) {
                if (h->isSectionHidden(i)) continue;
                const QString c = h->model()->headerData(i, Qt::Horizontal).toString();
                visto.colonne << c;
                if (h->fontMetrics().horizontalAdvance(c) + 2 * margine > h->sectionSize(i)) visto.tagliate << c;
            }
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
            vm::ui::installa_traduzioni_qt(QStringLiteral("inglese"));
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        }
    } ripristina;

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
    EXPECT_EQ(italiano.nome, "stampa.pdf");

    vm::ui::installa_traduzioni_qt(QStringLiteral("inglese"));
    const Visto di_nuovo = apri(dir.path());
    EXPECT_TRUE(di_nuovo.colonne.contains("Size"));
    EXPECT_TRUE(di_nuovo.tagliate.isEmpty()) << di_nuovo.tagliate.join(", ").toStdString();
}

} // namespace
