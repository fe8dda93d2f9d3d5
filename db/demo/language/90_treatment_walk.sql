-- Demo archive: texts of the air-treatment walk and its design run (the coils that cannot treat
-- the air, the changes the treatment makes to the coils, the states on the chart), in both
-- languages (group 3, interface messages; group 16, humidifiers).

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21476, '(V1) non è calcolata: l''aria la attraversa senza trattamento.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21476, '(V1) is not rated: the air passes it untreated.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 30358, 'non dimensionato: l''aria lo attraversa senza trattamento', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 30358, 'not sized: the air passes it untreated', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21482, '(V1): (V2) diventa (V3), prezzo (V4) diventa (V5)', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21482, '(V1): (V2) becomes (V3), price (V4) becomes (V5)', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21483, '(V1): calcolata (V2), prezzo (V3)', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21483, '(V1): rated (V2), price (V3)', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21484, '(V1): non calcolabile al nuovo punto di progetto: (V2)', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21484, '(V1): cannot be rated at its new design point: (V2)', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21485, '(V1): l''aria del trattamento non è ammessa: (V2)', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21485, '(V1): the air of the treatment is refused: (V2)', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21486, 'Il nuovo trattamento calcola di nuovo queste batterie; il prezzo dell''unità andrà ricalcolato:', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21486, 'The new treatment rates these coils again; the unit will have to be priced again:', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21487, 'Applicare il trattamento?', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21487, 'Apply the treatment?', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169394, 'Velocità frontale sulla batteria (m/s)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169394, 'Face velocity on the coil (m/s)');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 147095, 'Calcola con fuori tutto', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 147095, 'Size within the casing', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21507, 'Punto', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21507, 'Point', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21508, 't (°C)', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21508, 't (°C)', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21509, 'UR (%)', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21509, 'RH (%)', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21510, 'x (g/kg)', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21510, 'x (g/kg)', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21511, 'h (kJ/kg)', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21511, 'h (kJ/kg)', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21512, 'Verifica batteria fredda in inverno', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21512, 'Check the cooling coil in winter', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21513, 'Temp. ingresso acqua / uscita aria', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (3, 21513, 'Water inlet / air outlet temperature', '');
