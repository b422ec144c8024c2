#include "ui/common/messaggi.h"
#include "core/translation/traduci.h"
#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QSpacerItem>
#include <QStyle>
#include <algorithm>
#include <utility>

namespace vm::ui {
namespace {
RisposteAutomatiche* automatiche_ = nullptr;
}

QString titolo_messaggi(TitoloMessaggio t) {
    switch (t) {
    case TitoloMessaggio::Programma2012: return vm::lingua::traduci(QStringLiteral("Velmora Zentar")) + QStringLiteral(" 2012");
    case TitoloMessaggio::Programma: return vm::lingua::traduci(QStringLiteral("Velmora Zentar"));
    case TitoloMessaggio::Nessuno: break;
    }
    return QString();
}

int larghezza_titolo(const QMessageBox& box) {
    // The desktop draws the title in a font of its own, commonly bold and at least the
    // interface's size, between the window's icon and its buttons.
    QFont f = box.font();
    f.setBold(true);
    const int barra = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    return QFontMetrics(f).horizontalAdvance(box.windowTitle()) * 5 / 4 + 4 * std::max(barra, 20);
}

std::unique_ptr<QMessageBox> finestra_messaggio(const Messaggio& m, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(m.icona, m.titolo, m.testo, m.pulsanti, parent);
    // A box with no title of its own shows the program's name, never the name of its file.
    if (m.titolo.isEmpty()) box->setWindowTitle(titolo_messaggi(TitoloMessaggio::Programma));
    // A short text would make the box narrower than its title, which the desktop then cuts.
    if (auto* griglia = qobject_cast<QGridLayout*>(box->layout()))
        griglia->addItem(new QSpacerItem(larghezza_titolo(*box), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                         griglia->rowCount(), 0, 1, griglia->columnCount());
    // A question's answers each take their first letter as access key (Alt+S, Alt+N; Alt+Y in English).
    const std::pair<QMessageBox::StandardButton, QString> etichette[] = {
        {QMessageBox::Yes, u'&' + vm::lingua::traduci(QStringLiteral("Sì"))},
        {QMessageBox::No, u'&' + vm::lingua::traduci(QStringLiteral("No"))},
        {QMessageBox::Cancel, vm::lingua::traduci(QStringLiteral("Annulla"))},
        {QMessageBox::Ok, vm::lingua::traduci(QStringLiteral("OK"))},
    };
    for (const auto& [pulsante, testo] : etichette)
        if (QAbstractButton* b = box->button(pulsante)) b->setText(testo);
    if (m.predefinito != QMessageBox::NoButton && box->button(m.predefinito)) box->setDefaultButton(m.predefinito);
    return box;
}

QMessageBox::StandardButton msgbox(const QString& testo, QMessageBox::Icon icona,
                                   QMessageBox::StandardButtons pulsanti, TitoloMessaggio titolo,
                                   QWidget* parent, QMessageBox::StandardButton predefinito) {
    const Messaggio m{vm::lingua::traduci(testo), titolo_messaggi(titolo), icona, pulsanti, predefinito};
    if (automatiche_) {
        automatiche_->ricevuti.append(m);
        return automatiche_->risponditore ? automatiche_->risponditore(m) : automatiche_->risposta;
    }
    const auto box = finestra_messaggio(m, parent ? parent : QApplication::activeWindow());
    return static_cast<QMessageBox::StandardButton>(box->exec());
}

bool domanda(const QString& testo, TitoloMessaggio titolo, QWidget* parent) {
    return msgbox(testo, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, titolo, parent) ==
           QMessageBox::Yes;
}

bool domanda_distruttiva(const QString& testo, TitoloMessaggio titolo, QWidget* parent) {
    return msgbox(testo, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, titolo, parent, QMessageBox::No) ==
           QMessageBox::Yes;
}

RisposteAutomatiche::RisposteAutomatiche(QMessageBox::StandardButton r)
    : risposta(r), precedente_(automatiche_) {
    automatiche_ = this;
}

RisposteAutomatiche::~RisposteAutomatiche() { automatiche_ = precedente_; }

} // namespace vm::ui
