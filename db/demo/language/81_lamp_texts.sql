-- Demo texts of the germicidal lamps in the data sheets of the pack and spray humidifiers (and
-- of the coils): the lamp line and the master-stick line; their wording is demo wording. The
-- price page's first discount and its compute button have texts of their own.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 168020, 'N° (V1) lampade germicide (V2) (V3) mm (V4) W nella sezione', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 168020, '(V1) germicidal lamps (V2) (V3) mm (V4) W in the section', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 168030, 'Master stick per le lampade germicide', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 168030, 'Master stick for the germicidal lamps', '');

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 171800, 'Sconto 1 (%)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 171800, 'Discount 1 (%)');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 171801, 'Calcola');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 171801, 'Compute');
