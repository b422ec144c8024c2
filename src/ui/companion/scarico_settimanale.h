#pragma once
// The weekly download ("&Download Partite a vantaggio" of the main window): after the question,
// fetches in the background (the button disabled meanwhile) either the maker's weekly odds group or,
// when velmar.ini names one at indirizzi/quote_settimanali, a file of coming matches in the
// football-data layout, whose matches without a result and first ten bookmakers with odds make the
// group. A whole group is stored as "VM" + dd-mm-yy + ".qorv" in sistemi, opened with every
// bookmaker visible (so written to qorv.dat) under that name, and its advantage table shown. Any
// failure says which and changes nothing: sistemi, qorv.dat and the group in memory stay.
#include "ui/companion/gruppo_in_memoria.h"

#include <QObject>

class QPushButton;

namespace vm::ui::compagno {

// The setting naming a football-data file as the weekly source.
inline constexpr const char* fonte_settimanale = "indirizzi/quote_settimanali";

class ScaricoSettimanale : public QObject {
    Q_OBJECT
public:
    // Acts on the button's clicks; lives as long as the button.
    ScaricoSettimanale(GruppoInMemoria& gruppo, QPushButton* pulsante);
    void Command18_Click();

private:
    void ricevi(const QByteArray& corpo, bool football_data);
    GruppoInMemoria& gruppo_;
    QPushButton* pulsante_;
};

} // namespace vm::ui::compagno
