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
