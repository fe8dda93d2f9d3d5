-- Texts of the heat-recovery page's rules: packs left out of the list because of the by-pass, the
-- plate's damper sets (accessory 240) and the position of the recovery dampers (accessory 220).
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47595, 'Scambiatori con lato inferiore a (V1) mm non elencati: il by-pass richiede un pacco più grande', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47595, 'Exchangers with a side below (V1) mm are not listed: the by-pass needs a larger pack', '');
