#pragma once
// A printer that records what it is given, for the printouts' tests.
#include "printing/printer.h"
#include "printing/recording.h"

#include <QStringList>

#include <memory>

struct StampaRegistrata {
    std::shared_ptr<vm::print::Recording> rec = std::make_shared<vm::print::Recording>();
    vm::print::Printer printer{std::make_unique<vm::print::RecordingBackend>(rec)};
    // The printed texts that begin with `inizio`, in the order printed.
    QStringList testi(const QString& inizio) const {
        QStringList t;
        for (const auto& op : rec->of(vm::print::RecordedOp::Kind::Text))
            if (op.text.startsWith(inizio)) t << op.text;
        return t;
    }
};
