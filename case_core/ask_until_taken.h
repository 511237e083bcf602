#pragma once
// One question of a case, asked until the case takes the answer.

#include "case_core/case_questions.h"

// `ask` gives an answer, `enter` hands it to the case and says whether it
// was refused; the refusal is shown and the question asked again. Returns
// the answer taken.
template <class Ask, class Enter>
auto askUntilTaken(CaseQuestions& questions, Entry entry, int stoppage, Ask ask, Enter enter)
{
    for (;;) {
        auto answer = ask();
        const EntryCheck refused = enter(answer);
        if (!refused) {
            questions.taken(entry);
            return answer;
        }
        questions.refused(entry, stoppage, *refused);
    }
}
