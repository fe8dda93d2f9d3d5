-- Demo archive: texts of the internal cost detail's heading, casing rows, labour build-up and
-- discounts. Demo data.

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201000, 'Pannelli codice');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201000, 'Panels code');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201001, 'Pilette dei fondi drenanti');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201001, 'Drains of the draining bottoms');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201002, 'Extra costo movimentazione pannelli');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201002, 'Panel handling extra cost');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201003, 'Cliente: %1');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201003, 'Customer: %1');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201004, 'Portata %1 m³/h');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201004, 'Air flow %1 m³/h');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201005, 'Riferimento: %1');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201005, 'Reference: %1');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201006, 'Dimensioni di macchina %1 x %2 x %3 mm');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201006, 'Unit dimensions %1 x %2 x %3 mm');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201007, 'Manodopera struttura');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201007, 'Casing labour');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201008, 'Manodopera montaggio sezioni');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201008, 'Section assembly labour');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201009, 'ore %1');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201009, '%1 h');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201010, '€ %1/ora');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201010, '€ %1/h');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201011, 'Fattore ore manodopera');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201011, 'Labour hour factor');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201012, 'Prezzo listino macchina e accessori');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201012, 'List price of unit and accessories');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201013, 'Sconti %');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 201013, 'Discounts %');
