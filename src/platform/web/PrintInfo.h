#pragma once

#include <QString>

namespace platform {

// How a print job is to be printed.
struct PrintInfo
{
    enum class Duplex { None, LongEdge, ShortEdge };
    enum class OutputType { General, Photo, Grayscale };

    QString jobName; // also names the PDF file when there is no printer
    Duplex duplex = Duplex::None;
    OutputType outputType = OutputType::General;
};

} // namespace platform
