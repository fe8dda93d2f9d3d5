-- Demo archive: the placeholder of the auto-test dialog's run log, where the messages of the last
-- run (why a unit was not priced) are shown, in both languages (group 3, interface messages).
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 211000, 'Qui compaiono i messaggi del test (macchine non prezzate e perché)', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 211000, 'The messages of the test run appear here (units not priced and why)', '');
