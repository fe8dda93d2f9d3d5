-- Demo archive: the names of the inputs a mixing box takes from the unit's mixing conditions
-- (its air flow and its design states), as the record of its result names them, in both
-- languages (group 16, as the other result inputs).

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 237000, 'La portata d''aria della miscela', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 237000, 'The air flow of the mixing', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 237001, 'Lo stato dell''aria della miscela', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 237001, 'The air state of the mixing', '');
