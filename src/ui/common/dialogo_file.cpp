#include "ui/common/dialogo_file.h"
#include "ui/common/dialogo_file_lingua.h"
#include "ui/common/lingua_qt.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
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
    static constexpr const char* nome = "colonne_intere";
    explicit ColonneIntere(QFileDialog* dialogo) : QObject(dialogo), dialogo_(dialogo) {
        setObjectName(QLatin1String(nome));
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

namespace {

// The one file dialog of the program, kept from its first use to the program's end: the toolkit's
// dialog writes its state (its folders, its columns) with forced writes when it is destroyed, so
// a close only hides it and the state is written once, when the program ends.
QPointer<QFileDialog>& tenuto() {
    static QPointer<QFileDialog> d;
    return d;
}

QFileDialog* dialogo_tenuto() {
    QPointer<QFileDialog>& d = tenuto();
    if (d) return d;
    d = new QFileDialog(nullptr);
    static bool registrato = false;
    if (!registrato) qAddPostRoutine(lascia_dialogo_file);  // while the application still stands
    registrato = true;
    return d;
}

// The dialog as a new one made for `scelta` would be: what it chooses, its title and filters, and
// `iniziale`'s folder and file (none: the folder it was last in, as the toolkit's would show).
void prepara(QFileDialog* d, SceltaFile scelta, const QString& titolo, const QString& iniziale, const QString& filtro) {
    d->setOption(QFileDialog::ShowDirsOnly, scelta == SceltaFile::Cartella);
    d->setAcceptMode(scelta == SceltaFile::Salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    switch (scelta) {
    case SceltaFile::Apri: d->setFileMode(QFileDialog::ExistingFile); break;
    case SceltaFile::ApriMolti: d->setFileMode(QFileDialog::ExistingFiles); break;
    case SceltaFile::Salva: d->setFileMode(QFileDialog::AnyFile); break;
    case SceltaFile::Cartella: d->setFileMode(QFileDialog::Directory); break;
    }
    d->setWindowTitle(titolo);
    // a new dialog given no filter shows every file under the toolkit's own name
    d->setNameFilter(filtro.isEmpty() ? QFileDialog::tr("All Files (*)") : filtro);
    QString file;
    if (!iniziale.isEmpty()) {
        const QFileInfo info(iniziale);
        const QString cartella = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
        if (QFileInfo(cartella).isDir()) d->setDirectory(cartella);
        if (!info.isDir()) file = info.fileName();
    }
    if (!file.isEmpty()) d->selectFile(file);
    else if (auto* nome = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) nome->clear();
}

} // namespace

void lascia_dialogo_file() { delete tenuto().data(); }

QStringList scegli_file(QWidget* proprietario, SceltaFile scelta, const QString& titolo, const QString& iniziale,
                        const QString& filtro) {
    QPointer<QFileDialog> d = dialogo_tenuto();
    // Over the window asking while open; on its own once closed, so that the window's close does
    // not take it.
    d->setParent(proprietario, d->windowFlags());
    prepara(d, scelta, titolo, iniziale, filtro);
    mostra_in_lingua(d, locale_qt());
    // Once shown (the toolkit's dialog lays out its columns, from the widths it last kept, as it
    // opens), and again as its rows come in.
    QTimer::singleShot(0, d, [d] {
        if (!d) return;
        if (!d->findChild<QObject*>(QLatin1String(ColonneIntere::nome), Qt::FindDirectChildrenOnly)) new ColonneIntere(d);
        colonne_intere(d);
    });
    const int esito = d->exec();
    if (!d) return {};  // gone with the window that asked
    d->setParent(nullptr, d->windowFlags());
    // The folder it closed on joins its history, as a new dialog would have read it from the
    // state the toolkit writes at each dialog's end.
    d->setHistory(d->history());
    if (esito != QDialog::Accepted) return {};
    return d->selectedFiles();
}

} // namespace vm::ui
