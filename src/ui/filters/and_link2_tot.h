#pragma once
// The T-Link and Link-range dialog of an AND/LINK editor: one class, registered as
// and_link2_tot (for form_ANDLINK), and_link2_tot2 (for form_ANDLINK2) and Form_f1i (for
// Form_f1h), captioned as its editor's settings say; each opening is bound
// to the editor that opened it and acts on that editor only. It is a tool window of its editor,
// so it stays above it.
//   Range face (Frame1): for Link L, the least ("da") and most ("a") holding panels; the two
//     spinners open at n..n (n = the Link's panels) and keep da <= a; "&OK" stores the range.
//   T-Link face (Frame2): cells 0..20, one per number of holding Links; cells above the number
//     of Links are unavailable; "Conferma" (only while a cell is admitted) stores the codes.
// Both "Annulla" buttons close without a change. Every close brings the editor back (its
// activation runs).
#include <QPointer>
#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;

namespace vm::ui::filtri {

class form_ANDLINK;
struct VarianteEditore;

class and_link2_tot : public QWidget {
    Q_OBJECT
public:
    explicit and_link2_tot(const VarianteEditore& v);

    // Opens on `editore`: the range face of Link `link` (1..20) or, with link 0, the T-Link face.
    void apri(form_ANDLINK* editore, int link);

    // ---- procedures ----
    void lbltotrec_MouseDown(int k, Qt::MouseButton b);
    void cmdandlik_Click(int indice);   // "&Annulla" (0), "Annulla" (1)
    void cmdframelink_ok_Click();       // "&OK"
    void Command1_Click();              // "Conferma"

    form_ANDLINK* editore() const { return editore_; }
    int link() const { return link_; }

    QFrame *Frame1, *Frame2;
    QLabel *Label1_2, *Label33, *Label46, *Label4, *Label3;
    QSpinBox *UpDown1, *UpDown2;  // "da", "a"
    std::array<QLabel*, 21> lbltotrec{};
    std::array<QPushButton*, 2> cmdandlik{};
    QPushButton *cmdframelink_ok, *Command1;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void chiudi();
    QPointer<form_ANDLINK> editore_;
    int link_ = 0;
    std::array<bool, 21> ammessi_{};
    int numero_link_ = 0;
    void disegna_celle();
};

} // namespace vm::ui::filtri
