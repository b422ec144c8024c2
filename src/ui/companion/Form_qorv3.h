#pragma once
// "Fusione Quote": joins saved odds groups of the systems folder into a new group. The user moves
// groups from the saved ones (List1) to those to merge (List2), sees the running total of
// matches, names the new group and confirms.
#include <QWidget>
#include <array>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace vm::ui::compagno {

class Form_qorv3 : public QWidget {
    Q_OBJECT
public:
    explicit Form_qorv3(QWidget* parent = nullptr);

    QFrame* frameacc;
    QListWidget* List1;   // saved groups not chosen
    QListWidget* List2;   // groups to merge, in merge order
    std::array<QPushButton*, 6> cmdacc{};   // > >> < << Conferma Annulla
    QLabel* lbltot;
    QLineEdit* txtacc;
    QFrame* frmprogr;
    QProgressBar* ProgressBar2;

    // Run when the dialog ends (the groups list refills itself).
    std::function<void()> al_termine;

public slots:
    void cmdacc_Click(int index);
    void trova_perm2();

private:
    void accorpamento();
    bool sposta(QListWidget* da, QListWidget* a, int riga, int segno);
    int totale() const;
};

} // namespace vm::ui::compagno
