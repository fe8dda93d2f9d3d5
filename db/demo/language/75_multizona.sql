-- Demo archive: texts of the multizone section.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 105770, 'Sezione multizona con batteria calda e batteria fredda', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 105770, 'Multizone section with hot-deck and cold-deck coils', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 15090, 'Numero partenze', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 15090, 'Number of outlets', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 15091, '(max 5)', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 15091, '(max 5)', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 860057, 'Ponte caldo', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 860057, 'Hot deck', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 850124, 'Con batteria', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 850124, 'With coil', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 850125, 'Senza batteria', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 850125, 'Without coil', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 860119, 'Batteria ponte caldo', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 860119, 'Hot-deck coil', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 850265, 'Batteria ad acqua', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 850265, 'Water coil', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 850266, 'Nessuna', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 850266, 'None', '');
