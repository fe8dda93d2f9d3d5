-- Demo archive: texts of the internal cost detail's page header, the unit's note rows and the
-- labour and cost build-up. Demo data.

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 217000, 'Dettaglio costi - documento interno');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 217000, 'Cost detail - internal document');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 217001, 'Note');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 217001, 'Notes');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 217002, 'Nota della macchina');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 217002, 'Unit note');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 217003, 'Carpenteria delle sezioni');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 217003, 'Sheet metal of the sections');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 217004, 'mq (V1)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 217004, '(V1) m²');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 217005, 'Materiali e manodopera struttura');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 217005, 'Casing materials and labour');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 217006, 'Altri costi delle sezioni');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 217006, 'Other costs of the sections');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 217007, 'Quota manodopera sezioni');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 217007, 'Share of section labour');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 217008, 'Ore manodopera ponderate');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 217008, 'Weighted labour hours');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 217009, 'ore (V1) * (V2)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 217009, '(V1) h * (V2)');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 217010, 'COPERTURA');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 217010, 'ROOF');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 217011, 'N° (V1)  lamiera di copertura (V2) x (V3) mm');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 217011, '(V1) roof sheet (V2) x (V3) mm');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 217012, 'N° (V1)  pallet');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 217012, '(V1) pallets');
