-- Demo archive: texts of the customer's sale figures in the printed offer. Demo data.

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 175500, 'Struttura, pannellatura, basamento, imballo e montaggio');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 175500, 'Casing, panels, base frame, packing and assembly');

-- The internal price detail: the labour line and how the cost becomes the unit price.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 175501, 'Manodopera: (V1) ore');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 175502, 'Costo');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 175503, 'Moltiplicatore di prezzo');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 175504, 'Prezzo di listino (arrotondato alla decina superiore)');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 175505, 'Sconti (V1) %');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 175506, 'Prezzo netto');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 175507, 'Prezzo nella valuta dell''offerta (cambio (V1))');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 175508, 'Dal costo al prezzo');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 175501, 'Labour: (V1) h');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 175502, 'Cost');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 175503, 'Price multiplier');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 175504, 'List price (rounded up to the next ten)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 175505, 'Discounts (V1) %');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 175506, 'Net price');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 175507, 'Price in the offer''s currency (rate (V1))');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 175508, 'From the cost to the price');

-- The regression test's wait dialog while it recalculates the units of the open offer.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 132780, 'Ricalcolo delle macchine dell''offerta in corso...');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 132780, 'Recalculating the units of the offer...');

-- The size list of a flow no catalogue size carries.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (57, 175520, 'Nessuna grandezza del catalogo porta (V1) m³/h sotto (V2) m/s: la più grande, (V3), lavorerebbe a (V4) m/s.');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (57, 175520, 'No size of the catalogue carries (V1) m³/h below (V2) m/s: the largest, (V3), would run at (V4) m/s.');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (57, 175521, 'Il catalogo non contiene grandezze per (V1) m³/h.');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (57, 175521, 'The catalogue holds no size for (V1) m³/h.');

-- A number typed into a field outside the field's range.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (54, 175522, '(V1): il valore (V2) è fuori dall''intervallo da (V3) a (V4).');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (54, 175522, '(V1): the value (V2) lies outside the range (V3) to (V4).');

-- The regression test's menu entry (F9; it opens while the profile's Options KEYTEST is 1).
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (54, 175523, '&Test automatico');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (54, 175523, '&Automatic test');

-- The cost detail: the sections' quotation rows (options and bought-in parts with their costs).
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 175530, 'Opzioni e componenti delle sezioni (costi)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (68, 175530, 'Options and parts of the sections (costs)');
