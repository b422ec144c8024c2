#pragma once
// The print panel of a development window (form_scomp, form_f1L) driven as the user drives it,
// and what the recording printer received meanwhile: a base for the window's test fixture.
#include "printing/recording.h"

#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTest>

class PannelloStampaDiProva {
protected:
    // Documents the printer ended since the fixture began (or the recording was cleared).
    int documenti() {
        int n = 0;
        for (const auto& op : scopo.recording().ops) n += op.kind == vm::print::RecordedOp::Kind::DocumentEnd;
        return n;
    }
    bool stampato(const QString& testo) { return scopo.recording().findText(testo) != nullptr; }
    // "Stampa" opens the panel, option `opzione` (0 summary, 1 summary + development, 2 the
    // development), then the panel's print button.
    template <class Finestra> static void stampa(Finestra* finestra, int opzione) {
        QTest::mouseClick(finestra->Command1, Qt::LeftButton);
        finestra->Option1[std::size_t(opzione)]->setChecked(true);
        QTest::mouseClick(finestra->cmdstampa, Qt::LeftButton);
    }

    vm::print::RecordingScope scopo;
};
