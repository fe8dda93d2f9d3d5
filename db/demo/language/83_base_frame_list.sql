-- Demo archive: texts of the unit's base-frame list in the production panel (demo wording).

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 172500, 'Basamento', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 172501, 'Rinforzo', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 172502, 'moduli', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 172500, 'Base frame', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 172501, 'Reinforcement', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 172502, 'modules', '');
