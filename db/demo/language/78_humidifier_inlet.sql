-- Demo texts of the humidifier views: the inlet taken from the last air treatment and the base
-- frame that carries the evaporative pack's pump.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 30357, 'Nessun trattamento aria ha ancora raggiunto l''umidificatore: calcolare prima il trattamento aria', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 30330, 'Pompa su basamento: il basamento della macchina diventa quello per la pompa', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 30357, 'No air treatment has reached the humidifier yet: calculate the air treatment first', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 30330, 'Pump on base frame: the unit takes the base frame that carries the pump', '');
