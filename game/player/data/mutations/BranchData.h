#pragma once

#include "engine/assets/SettingsAsset.h"
#include "game/player/data/mutations/Branch.h"

namespace Player::Data::Mutations
{

/// A settings asset that holds one branch of the mutation tree. Branch assets outlive scene reloads, so
/// the level and experience a branch change gave a branch stay until the next change or restore.
class BranchData : public engine::SettingsAsset
{
    SILK_TYPE(BranchData)

    /// The branch record.
    Mutations::Branch Branch;

    template <class V> void Fields(V& v) { v("Branch", Branch); }
};

} // namespace Player::Data::Mutations
