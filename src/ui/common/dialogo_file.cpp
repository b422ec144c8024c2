#include "ui/common/dialogo_file.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTimer>
#include <QTreeView>

namespace vm::ui {

void colonne_intere(QFileDialog* dialogo) {
    for (QTreeView* vista : dialogo->findChildren<QTreeView*>()) {
        QHeaderView* h = vista->header();
        if (!h->model()) continue;
        for (int i = 0; i < h->count(); ++i) {
            QStyleOptionHeader o;
            o.initFrom(h);
            o.text = h->model()->headerData(i, Qt::Horizontal).toString();
            o.section = i;
            o.sortIndicator = QStyleOptionHeader::SortDown;  // room for the arrow of the sorted column
            const int larga = h->style()->sizeFromContents(QStyle::CT_HeaderSection, &o, QSize(), h).width();
            if (h->sectionSize(i) < larga) h->resizeSection(i, larga);
        }
    }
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
    // Once shown: the toolkit's dialog lays out its columns (from the widths it last kept) as it opens.
    QPointer<QFileDialog> aperto(&d);
    QTimer::singleShot(0, &d, [aperto] {
        if (aperto) colonne_intere(aperto);
    });
    if (d.exec() != QDialog::Accepted) return {};
    return d.selectedFiles();
}

} // namespace vm::ui
