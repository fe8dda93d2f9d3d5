-- Demo texts: the production sheet of a unit (drawing, its window and its page in the printed offer).
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 171000, 'La serie della macchina non ha una carpenteria: nessun disegno di produzione.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 171001, 'Preparazione del disegno di produzione...', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 171002, 'Il disegno di produzione è stato fatto con questi problemi:', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 171003, 'Salva DXF...', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 171004, 'Disegni DXF (*.dxf)', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 171005, 'Il disegno non è stato salvato: %1', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 171000, 'The unit''s series has no casing: no production drawing.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 171001, 'Preparing the production drawing...', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 171002, 'The production drawing was made with these problems:', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 171003, 'Save DXF...', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 171004, 'DXF drawings (*.dxf)', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 171005, 'The drawing was not saved: %1', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 171007, 'La macchina non è pannellizzata: nessun disegno di produzione.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 171007, 'The unit is not panelised: no production drawing.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 80420, 'Foglio CAD', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 80430, 'Salva foglio CAD', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 80420, 'CAD sheet', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 80430, 'Save the CAD sheet', '');
