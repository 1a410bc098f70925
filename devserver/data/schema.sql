-- Times are local "yyyy/MM/dd HH:mm:ss", days "yyyy/MM/dd". Columns that the app sees carry the protocol's names.
-- The course and the operator's texts are not in here: they are read from their files at every start.

CREATE TABLE world (
    founded INTEGER NOT NULL -- seconds on the local clock
);

CREATE TABLE users (
    user_seq         INTEGER PRIMARY KEY AUTOINCREMENT,
    user_name        TEXT NOT NULL,
    user_intro       TEXT NOT NULL DEFAULT '',
    user_profile     INTEGER NOT NULL DEFAULT 1,
    badge_text       TEXT NOT NULL DEFAULT '',
    user_name_update TEXT NOT NULL DEFAULT '',
    create_date      TEXT NOT NULL,
    streak           INTEGER NOT NULL DEFAULT 0
);

-- What the sample learners count for in the rankings. They never study, and this way they never fall behind.
CREATE TABLE head_starts (
    user_seq     INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE,
    stages       INTEGER NOT NULL,
    speaking     INTEGER NOT NULL,
    login_days   INTEGER NOT NULL,
    day_points   INTEGER NOT NULL,
    week_points  INTEGER NOT NULL,
    month_points INTEGER NOT NULL
);

CREATE TABLE devices (
    key_digest TEXT PRIMARY KEY,
    user_seq   INTEGER NOT NULL REFERENCES users ON DELETE CASCADE
);

CREATE TABLE tokens (
    token_digest TEXT NOT NULL UNIQUE,
    user_seq     INTEGER NOT NULL REFERENCES users ON DELETE CASCADE
);

CREATE TABLE identities (
    user_seq          INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE,
    firebase_user_id  TEXT NOT NULL,
    firebase_sns_code TEXT NOT NULL,
    UNIQUE (firebase_user_id, firebase_sns_code)
);

CREATE TABLE pass_codes (
    user_seq    INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE,
    code_digest TEXT NOT NULL,
    expires     TEXT NOT NULL,
    used        INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE login_days (
    user_seq INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    day      TEXT NOT NULL,
    PRIMARY KEY (user_seq, day)
);

CREATE TABLE study_points (
    user_seq INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    day      TEXT NOT NULL,
    points   INTEGER NOT NULL,
    PRIMARY KEY (user_seq, day)
);

CREATE TABLE slide_results (
    user_seq  INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    slide_seq INTEGER NOT NULL,
    spoken    INTEGER NOT NULL,
    outcome   INTEGER NOT NULL,
    answer    TEXT NOT NULL,
    PRIMARY KEY (user_seq, slide_seq)
);

CREATE TABLE step_clears (
    user_seq INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    step_seq INTEGER NOT NULL,
    score    INTEGER NOT NULL,
    PRIMARY KEY (user_seq, step_seq)
);

CREATE TABLE stage_clears (
    user_seq  INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    stage_seq INTEGER NOT NULL,
    PRIMARY KEY (user_seq, stage_seq)
);

CREATE TABLE my_words (
    user_myword_seq INTEGER PRIMARY KEY AUTOINCREMENT,
    user_seq        INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    slide_seq       INTEGER NOT NULL,
    UNIQUE (user_seq, slide_seq)
);

-- The balance is the sum of this table; a row with an item is a purchase.
CREATE TABLE coin_changes (
    user_seq      INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    change_amount INTEGER NOT NULL,
    reason        TEXT NOT NULL,
    remark        TEXT NOT NULL,
    item_seq      INTEGER,
    create_date   TEXT NOT NULL
);

CREATE TABLE posts (
    user_board_seq INTEGER PRIMARY KEY AUTOINCREMENT,
    user_seq       INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    board_detail   TEXT NOT NULL,
    board_date     TEXT NOT NULL,
    good_count     INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE replies (
    user_board_reply_seq INTEGER PRIMARY KEY AUTOINCREMENT,
    user_board_seq       INTEGER NOT NULL REFERENCES posts ON DELETE CASCADE,
    parent               INTEGER REFERENCES replies ON DELETE CASCADE,
    user_seq             INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    reply_detail         TEXT NOT NULL,
    reply_date           TEXT NOT NULL,
    good_count           INTEGER NOT NULL DEFAULT 0
);

-- A question is answered once its answer_date has come; without a date it waits for ever.
CREATE TABLE questions (
    user_question_seq INTEGER PRIMARY KEY AUTOINCREMENT,
    user_seq          INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    question_detail   TEXT NOT NULL,
    question_date     TEXT NOT NULL,
    question_open_yn  TEXT NOT NULL,
    answer_context    TEXT NOT NULL,
    answer_date       TEXT,
    answer_viewed     TEXT NOT NULL DEFAULT 'N',
    good_count        INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE votes (
    user_seq INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    subject  TEXT NOT NULL,
    target   INTEGER NOT NULL,
    good     INTEGER NOT NULL,
    PRIMARY KEY (user_seq, subject, target, good)
);
