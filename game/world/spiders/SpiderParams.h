#pragma once

namespace Spiders
{

/// A unit's run-time flags, one record per unit for as long as its pooled object lives.
struct SpiderParams
{
    /// Rescued from a cage: books no army capacity and shows every level mark.
    bool isFromCage = false;
};

} // namespace Spiders
