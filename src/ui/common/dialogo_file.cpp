#include "ui/common/dialogo_file.h"
#include "ui/common/dialogo_file_lingua.h"
#include "ui/common/lingua_qt.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace vm::ui {

namespace {

// The width a column needs: its caption (with room for the sorted column's arrow) and its longest
// text among the rows the view holds.
int larghezza_colonna(QTreeView* vista, int i) {
    QHeaderView* h = vista->header();
    QStyleOptionHeader o;
    o.initFrom(h);
    o.text = h->model()->headerData(i, Qt::Horizontal).toString();
    o.section = i;
    o.sortIndicator = QStyleOptionHeader::SortDown;
    const int didascalia = h->style()->sizeFromContents(QStyle::CT_HeaderSection, &o, QSize(), h).width();
    return std::max(didascalia, static_cast<const QAbstractItemView*>(vista)->sizeHintForColumn(i));  // the tree's own measure
}

// Keeps the columns of an open toolkit file dialog whole as its folder's rows come in (the model
// reads names, then sizes, types and dates, off the interface thread) and as the detailed view
// is shown.
class ColonneIntere : public QObject {
public:
    explicit ColonneIntere(QFileDialog* dialogo) : QObject(dialogo), dialogo_(dialogo) {
        rinvio_.setSingleShot(true);
        rinvio_.setInterval(0);
        connect(&rinvio_, &QTimer::timeout, this, [this] { colonne_intere(dialogo_); });
        for (QTreeView* vista : dialogo->findChildren<QTreeView*>()) {
            vista->installEventFilter(this);
            if (QAbstractItemModel* m = vista->model()) {
                const auto ancora = [this] { rinvio_.start(); };
                connect(m, &QAbstractItemModel::rowsInserted, this, ancora);
                connect(m, &QAbstractItemModel::dataChanged, this, ancora);
                connect(m, &QAbstractItemModel::layoutChanged, this, ancora);
                connect(m, &QAbstractItemModel::modelReset, this, ancora);
            }
        }
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) rinvio_.start();
        return QObject::eventFilter(o, e);
    }

private:
    QFileDialog* dialogo_;
    QTimer rinvio_;
};

} // namespace

void colonne_intere(QFileDialog* dialogo) {
    int manca = 0;
    for (QTreeView* vista : dialogo->findChildren<QTreeView*>()) {
        QHeaderView* h = vista->header();
        if (!h->model()) continue;
        int servono = 0;
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i)) continue;
            const int larga = larghezza_colonna(vista, i);
            // the name's column takes what the dialog can give it; the others, their whole texts
            if (i != 0 && h->sectionSize(i) < larga && !(h->stretchLastSection() && i == h->count() - 1))
                h->resizeSection(i, larga);
            servono += std::max(h->sectionSize(i), larga);
        }
        if (vista->isVisible()) manca = std::max(manca, servono - vista->viewport()->width());
    }
    if (manca <= 0) return;
    // Wider by what the columns lack, as far as the screen allows, centred where it was.
    const QScreen* schermo = dialogo->screen() ? dialogo->screen() : QGuiApplication::primaryScreen();
    const int massima = schermo ? schermo->availableGeometry().width() : dialogo->width() + manca;
    const int larga = std::min(dialogo->width() + manca, massima);
    if (larga <= dialogo->width()) return;
    const QRect prima = dialogo->geometry();
    dialogo->resize(larga, dialogo->height());
    dialogo->move(prima.center().x() - dialogo->width() / 2, dialogo->y());
}

QStringList scegli_file(QWidget* proprietario, SceltaFile scelta, const QString& titolo, const QString& iniziale,
                        const QString& filtro) {
    QFileDialog d(proprietario, titolo, iniziale, filtro);
    switch (scelta) {
    case SceltaFile::Apri: d.setFileMode(QFileDialog::ExistingFile); break;
    case SceltaFile::ApriMolti: d.setFileMode(QFileDialog::ExistingFiles); break;
    case SceltaFile::Salva:
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        break;
    case SceltaFile::Cartella:
        d.setFileMode(QFileDialog::Directory);
        d.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    mostra_in_lingua(&d, locale_qt());
    // Once shown (the toolkit's dialog lays out its columns, from the widths it last kept, as it
    // opens), and again as its rows come in.
    QPointer<QFileDialog> aperto(&d);
    QTimer::singleShot(0, &d, [aperto] {
        if (!aperto) return;
        new ColonneIntere(aperto);
        colonne_intere(aperto);
    });
    if (d.exec() != QDialog::Accepted) return {};
    return d.selectedFiles();
}

} // namespace vm::ui
