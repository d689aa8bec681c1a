#pragma once
// The templates of the in-game pool entries ("Pool/Ui/" + name in the template catalogue): the
// ball, the board entry and the pop-ups. Registering is idempotent; each thread registers its own.
class InGame_PoolTemplates {
public:
    static void Register();
};
