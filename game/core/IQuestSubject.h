#pragma once

#include <cstdint>

/// What the quests read of an object raised on the event hub's object-carrying event: which kind of thing
/// it is and, for humans and camps, which type or variant. The objects the quests count (humans, camps,
/// transformed children, pickups, bought structures) implement it; anything else is ignored.
class IQuestSubject
{
public:
    /// The kinds of object a quest can count.
    enum class Kind
    {
        /// A human of the human side; the variant is its human type.
        Human,
        /// A camp; the variant is its camp variant.
        Camp,
        /// A child spider that has transformed.
        Child,
        /// A meat pickup that was picked up.
        Meat,
        /// A bought egg place.
        EggsHaven,
        /// A bought tower.
        Tower,
        /// The bought ovipositor.
        Ovipositor,
    };

    virtual ~IQuestSubject() = default;
    /// The kind of this object.
    virtual Kind QuestSubjectKind() const = 0;
    /// The human type's or the camp variant's value; 0 for the other kinds.
    virtual int32_t QuestSubjectVariant() const { return 0; }
};
