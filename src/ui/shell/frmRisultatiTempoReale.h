#pragma once
// Live football results: the page of the live-results address (a setting), offered as a link that
// opens it in the user's browser, and a close button.
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace vm::ui::shell {

class frmRisultatiTempoReale : public QWidget {
    Q_OBJECT
public:
    explicit frmRisultatiTempoReale(QWidget* parent = nullptr);

    // The page: a path of the maker's main site, whose address is a setting.
    static constexpr const char* sito = "indirizzi/principale";
    static constexpr const char* percorso = "/Livescore-italia.htm";

    QTextBrowser* WebBrowser1;

private:
    QPushButton* Command1;
};

} // namespace vm::ui::shell
