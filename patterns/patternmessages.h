#pragma once

#include "patterns/formats/patternsource.h"
#include "patterns/formats/textpatternresult.h"

#include <QString>

#include <cstddef>

namespace quorl {

// Why a text gives no pattern, in the user's language, naming the text as
// `source`; `dataSize` is the length of its data before decoding.
/* !result.read() */
QString textProblemMessage(const TextPatternResult& result, const QString& source, std::size_t dataSize);

// Why a source gives neither a grid image nor a text, in the user's
// language, naming it as `source`. A source that failed to give its bytes
// is worded by its reader, which knows why.
/* problem != SourceProblem::None && problem != SourceProblem::Unreadable */
QString sourceProblemMessage(SourceProblem problem, const QString& source);

} // namespace quorl
